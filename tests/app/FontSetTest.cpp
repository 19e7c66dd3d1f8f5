#include "app/FontSet.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

namespace {

// (width, weight) of each face of one family.
using FontFaceSet = std::multiset<std::pair<double, double>>;

// The faces a configuration lists, by each face's first family name: the
// (width, weight) pairs of that family.
std::map<std::string, FontFaceSet> facesListedBy(FcConfig* config) {
    std::map<std::string, FontFaceSet> faces;
    FcPattern* any = FcPatternCreate();
    FcObjectSet* fields = FcObjectSetBuild(FC_FAMILY, FC_WIDTH, FC_WEIGHT, nullptr);
    FcFontSet* listed = FcFontList(config, any, fields);
    for (int i = 0; listed && i < listed->nfont; ++i) {
        FcChar8* family = nullptr;
        double width = 0;
        double weight = 0;
        // A variable face gives ranges, which no rule here names: it is left
        // out of the comparison.
        if (FcPatternGetString(listed->fonts[i], FC_FAMILY, 0, &family) != FcResultMatch ||
            FcPatternGetDouble(listed->fonts[i], FC_WIDTH, 0, &width) != FcResultMatch ||
            FcPatternGetDouble(listed->fonts[i], FC_WEIGHT, 0, &weight) != FcResultMatch)
            continue;
        faces[reinterpret_cast<const char*>(family)].emplace(width, weight);
    }
    if (listed) FcFontSetDestroy(listed);
    FcObjectSetDestroy(fields);
    FcPatternDestroy(any);
    return faces;
}

TEST(NarrowedFonts, LeaveOutCondensedAndLightFacesOnly) {
    FcConfig* system = FcInitLoadConfigAndFonts();
    FcConfig* narrowed = zv::narrowedFontConfig();
    ASSERT_NE(system, nullptr);
    ASSERT_NE(narrowed, nullptr);
    const auto before = facesListedBy(system);
    const auto after = facesListedBy(narrowed);

    for (const auto& [family, faces] : after) {
        for (const auto& [width, weight] : faces) {
            EXPECT_EQ(width, FC_WIDTH_NORMAL) << family;
            EXPECT_GT(weight, FC_WEIGHT_LIGHT) << family;
        }
    }
    // Every face the views can be given (regular width, from the regular
    // weight up) is still there, in every family.
    for (const auto& [family, faces] : before) {
        FontFaceSet kept;
        for (const auto& face : faces)
            if (face.first == FC_WIDTH_NORMAL && face.second > FC_WEIGHT_LIGHT) kept.insert(face);
        const auto found = after.find(family);
        EXPECT_EQ(found == after.end() ? FontFaceSet{} : found->second, kept) << family;
    }

    FcConfigDestroy(narrowed);
    FcConfigDestroy(system);
}

}  // namespace
