# One precompiled header of the Qt Core, QCoro and standard headers that most files include,
# built once and reused by every library and test (GCC only: clang's header records the paths
# of the tree it was built in, so ccache would not find its users from another folder). Every
# target compiles with -fPIC, so one header fits libraries and executables alike.
option(KESTRIX_PCH "Precompile the widely included headers once for all targets" ON)

if(KESTRIX_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_library(kestrix_pch STATIC "${CMAKE_CURRENT_LIST_DIR}/pch_anchor.cpp")
  set_target_properties(kestrix_pch PROPERTIES AUTOMOC OFF)
  target_link_libraries(kestrix_pch PUBLIC Qt6::Core QCoro6::Core)
  target_precompile_headers(kestrix_pch PRIVATE
    <algorithm> <chrono> <exception> <functional> <memory> <optional> <stdexcept> <utility> <vector>
    <QByteArray> <QDateTime> <QDir> <QFile> <QHash> <QJsonArray> <QJsonDocument> <QJsonObject>
    <QList> <QObject> <QPointer> <QString> <QStringList> <QUrl> <QVariant>
    <qcoro/qcorotask.h>)
endif()

# kestrix_use_pch(<target>): compiles <target> with the shared precompiled header.
function(kestrix_use_pch target)
  if(TARGET kestrix_pch)
    target_precompile_headers(${target} REUSE_FROM kestrix_pch)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      # Compiled as position-independent as the libraries are, so the header matches.
      set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
      target_compile_options(${target} PRIVATE -fPIC)
    endif()
  endif()
endfunction()

# kestrix_skip_pch_for_empty_mocs(<target>), once every directory has added its sources, for a
# target whose headers declare no meta-object (kestrix_scan_meta_objects()). Loading the
# precompiled header costs about 2 s a translation unit, and such a target's moc translation
# unit is empty (its .cpp files include their own moc output, as every test does), so that unit
# compiles without it.
function(kestrix_skip_pch_for_empty_mocs target)
  get_target_property(binary_dir ${target} BINARY_DIR)
  set_source_files_properties("${binary_dir}/${target}_autogen/mocs_compilation.cpp"
    TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()
