# Writes the build-information header (run with cmake -P, at configure time
# and again at every build).
#   ZVC_TEMPLATE       the header template (@ZVC_SHORT_VERSION@, @ZVC_BUILD_NUMBER@)
#   ZVC_OUTPUT         the header to write
#   ZVC_SHORT_VERSION  the short version text
#   ZVC_SOURCE_DIR     the source tree whose commits are counted
#   ZVC_BUILD_NUMBER   when given, used as it is instead of the commit count
# The header is rewritten only when its text changes, so a build after no new
# commit recompiles nothing.
if(NOT DEFINED ZVC_BUILD_NUMBER)
  set(ZVC_BUILD_NUMBER "")
  find_program(ZVC_GIT git)
  if(ZVC_GIT)
    execute_process(COMMAND "${ZVC_GIT}" rev-list --count HEAD
                    WORKING_DIRECTORY "${ZVC_SOURCE_DIR}"
                    OUTPUT_VARIABLE count OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE status ERROR_QUIET)
    if(status EQUAL 0 AND count MATCHES "^[0-9]+$")
      set(ZVC_BUILD_NUMBER "${count}")
    endif()
  endif()
endif()
configure_file("${ZVC_TEMPLATE}" "${ZVC_OUTPUT}" @ONLY)
