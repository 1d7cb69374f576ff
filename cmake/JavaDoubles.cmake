# The Java side of the JVM tests and benchmarks, in one class folder (VEXO_JAVA_CLASSES):
# the plug-in's and the host activity's test doubles, written from the plug-in's catalogue by
# vexo_java_doubles so they cannot drift from it, their CallRecord, and the app's own
# PluginMessages from android/. Target vexo_java_classes builds it; JNI::JVM runs it.
find_package(Java 11 REQUIRED COMPONENTS Development)
find_package(JNI REQUIRED COMPONENTS JVM)

add_executable(vexo_java_doubles ${CMAKE_SOURCE_DIR}/tests/jvm/double/MakeJavaDoubles.cpp)
target_link_libraries(vexo_java_doubles PRIVATE vexo_platform vexo_warnings)

set(VEXO_JAVA_GENERATED ${CMAKE_BINARY_DIR}/java/generated)
set(VEXO_JAVA_CLASSES ${CMAKE_BINARY_DIR}/java/classes)
set(VEXO_JAVA_DOUBLES
  ${VEXO_JAVA_GENERATED}/com/tolvane/adplugin/AdPlugIn.java
  ${VEXO_JAVA_GENERATED}/com/tolvane/vexoquorbit/MainActivity.java)
set(VEXO_JAVA_SOURCES
  ${CMAKE_SOURCE_DIR}/tests/jvm/double/CallRecord.java
  ${CMAKE_SOURCE_DIR}/android/java/com/tolvane/vexoquorbit/PluginMessages.java)

add_custom_command(OUTPUT ${VEXO_JAVA_DOUBLES}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${VEXO_JAVA_GENERATED}
  COMMAND vexo_java_doubles ${VEXO_JAVA_GENERATED}
  DEPENDS vexo_java_doubles
  COMMENT "Writing the plug-in's Java test doubles from its catalogue")
# Java 11 class files, so any JDK from 11 on can build and run them.
add_custom_command(OUTPUT ${VEXO_JAVA_CLASSES}/built
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${VEXO_JAVA_CLASSES}
  COMMAND ${Java_JAVAC_EXECUTABLE} --release 11 -Xlint:all -Werror -d ${VEXO_JAVA_CLASSES}
          ${VEXO_JAVA_DOUBLES} ${VEXO_JAVA_SOURCES}
  COMMAND ${CMAKE_COMMAND} -E touch ${VEXO_JAVA_CLASSES}/built
  DEPENDS ${VEXO_JAVA_DOUBLES} ${VEXO_JAVA_SOURCES}
  COMMENT "Compiling the Java test doubles")
add_custom_target(vexo_java_classes DEPENDS ${VEXO_JAVA_CLASSES}/built)
