# zv_build_info(<target> TEMPLATE <file> OUTPUT <file>)
# Generates the build-information header OUTPUT from TEMPLATE for <target>:
# the short version (ZVC_SHORT_VERSION) and the build number, which is the
# number of commits of the source tree at build time (or ZVC_BUILD_NUMBER when
# that was set at configure time). The header is written at configure time and
# checked again at every build; it changes, and what includes it recompiles,
# only when the number or the version does.
set(ZVC_BUILD_INFO_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/WriteBuildInfo.cmake")

function(zv_build_info target)
  cmake_parse_arguments(ARG "" "TEMPLATE;OUTPUT" "" ${ARGN})
  set(args "-DZVC_TEMPLATE=${ARG_TEMPLATE}" "-DZVC_OUTPUT=${ARG_OUTPUT}"
           "-DZVC_SHORT_VERSION=${ZVC_SHORT_VERSION}" "-DZVC_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
  if(DEFINED ZVC_BUILD_NUMBER)
    list(APPEND args "-DZVC_BUILD_NUMBER=${ZVC_BUILD_NUMBER}")
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" ${args} -P "${ZVC_BUILD_INFO_SCRIPT}" COMMAND_ERROR_IS_FATAL ANY)
  add_custom_target(${target}_build_info
    COMMAND "${CMAKE_COMMAND}" ${args} -P "${ZVC_BUILD_INFO_SCRIPT}"
    BYPRODUCTS "${ARG_OUTPUT}"
    COMMENT "Checking the build number"
    VERBATIM)
  add_dependencies(${target} ${target}_build_info)
endfunction()
