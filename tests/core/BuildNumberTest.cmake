# The build number follows the commits: a small project in a scratch git
# repository uses cmake/BuildInfo.cmake as the application does, and an
# incremental build after a new commit must print the new count, while a
# build after no commit must recompile nothing.
#   cmake -DZVC_SOURCE_DIR=… -DWORK=… -DCXX=… -DMAKE_PROGRAM=… -P BuildNumberTest.cmake
cmake_minimum_required(VERSION 3.25)

function(run)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY "${WORK}/src" RESULT_VARIABLE status
                  OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "failed: ${ARGN}\n${out}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

function(commit)
  run(git -c user.name=test -c user.email=test@localhost commit -q --allow-empty -m step)
endfunction()

function(build)
  run("${CMAKE_COMMAND}" --build "${WORK}/build")
  set(out "${out}" PARENT_SCOPE)
endfunction()

function(expect_number want)
  run("${WORK}/build/show")
  if(NOT out STREQUAL "1.0 (${want})")
    message(FATAL_ERROR "expected build number ${want}, the program printed '${out}'")
  endif()
endfunction()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/src")
file(WRITE "${WORK}/src/CMakeLists.txt" "
cmake_minimum_required(VERSION 3.25)
project(BuildNumberCheck LANGUAGES CXX)
set(ZVC_SHORT_VERSION 1.0)
include(\"${ZVC_SOURCE_DIR}/cmake/BuildInfo.cmake\")
add_executable(show main.cpp)
target_include_directories(show PRIVATE \"\${CMAKE_BINARY_DIR}/gen\")
zv_build_info(show TEMPLATE \"${ZVC_SOURCE_DIR}/src/core/BuildInfo.h.in\"
                   OUTPUT \"\${CMAKE_BINARY_DIR}/gen/core/BuildInfo.h\")
")
file(WRITE "${WORK}/src/main.cpp" "#include \"core/BuildInfo.h\"
#include <cstdio>
int main() { std::printf(\"%s (%s)\", zv::buildinfo::kShortVersion, zv::buildinfo::kBuildNumber); }
")
run(git init -q)
run(git add -A)
commit()

run("${CMAKE_COMMAND}" -S "${WORK}/src" -B "${WORK}/build" -G Ninja "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}"
    "-DCMAKE_CXX_COMPILER=${CXX}")
build()
expect_number(1)

build()
if(out MATCHES "main\\.cpp")
  message(FATAL_ERROR "a build after no new commit recompiled:\n${out}")
endif()

commit()
commit()
build()
expect_number(3)
file(REMOVE_RECURSE "${WORK}")
