# Run by CTest in script mode: installs the build's development files into a
# fresh prefix, configures and builds the example against that prefix alone,
# then runs it. Any step that fails fails the test with its own output.

function(run_step what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${what} failed (${result}):\n${out}\n${err}")
  endif()
  message(STATUS "${what}: done")
  set(step_output "${out}" PARENT_SCOPE)
endfunction()

set(prefix "${WORK_DIR}/prefix")
set(example_build "${WORK_DIR}/example")
# A fresh prefix each run, so a file the install forgot cannot be left over.
file(REMOVE_RECURSE "${prefix}" "${example_build}")

run_step("Installing the development files"
  "${CMAKE_COMMAND}" --install "${MORVANE_BUILD_DIR}" --prefix "${prefix}" --component Development)

# Qt is found where the build found it; Morvane only in the new prefix.
get_filename_component(qt_prefix "${QT_DIR}/../../.." ABSOLUTE)
run_step("Configuring the example"
  "${CMAKE_COMMAND}" -S "${MORVANE_EXAMPLE_DIR}" -B "${example_build}" -G "${GENERATOR}"
  "-DCMAKE_BUILD_TYPE=${BUILD_TYPE}"
  "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}"
  "-DCMAKE_CXX_COMPILER_LAUNCHER=${CXX_LAUNCHER}"
  "-DCMAKE_CXX_FLAGS=${SANITIZE_FLAGS}"
  "-DCMAKE_EXE_LINKER_FLAGS=${SANITIZE_FLAGS}"
  "-DCMAKE_PREFIX_PATH=${prefix};${qt_prefix}"
  "-DCMAKE_FIND_PACKAGE_NO_PACKAGE_REGISTRY=ON")

run_step("Building the example" "${CMAKE_COMMAND}" --build "${example_build}")

run_step("Running the example" "${example_build}/designed_button")
message("${step_output}")
