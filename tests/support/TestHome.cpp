// Every test process gets a home folder of its own. The tests keep their
// stores under the home folder (QStandardPaths' test mode: ~/.qttest), and
// test programs run side by side (ctest -j, several checkouts on one
// machine): with one shared home, a game saved by one program showed up in
// another as a saved game to replace, and a replay list held another
// program's replays. The program's modules are looked for in its build.
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

struct OwnHome {
    std::string path;
    OwnHome() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zvc-test-home-XXXXXX").string();
        if (const char* made = ::mkdtemp(pattern.data())) {
            path = made;
            ::setenv("HOME", made, 1);
        }
    }
    ~OwnHome() {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
    OwnHome(const OwnHome&) = delete;
    OwnHome& operator=(const OwnHome&) = delete;
};

// Made before main, so no store has read the home folder yet.
const OwnHome ownHome;

#ifdef ZVC_MODULE_PATH
// The program's optional parts are modules beside the program
// (src/platform/Modules.h); a test program finds those of its build. A path
// set already stands.
const bool modulesFound = [] { return ::setenv("ZVC_MODULE_PATH", ZVC_MODULE_PATH, 0) == 0; }();
#endif

}  // namespace
