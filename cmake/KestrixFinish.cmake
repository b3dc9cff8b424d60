# kestrix_finish_targets(): settings applied to every target once all directories are read.

# Collects the targets of <dir> and of every directory below it into <out>.
function(kestrix_collect_targets dir out)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    kestrix_collect_targets("${subdir}" below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(kestrix_finish_targets)
  kestrix_collect_targets("${PROJECT_SOURCE_DIR}" targets)
  foreach(target IN LISTS targets)
    # The object libraries that carry a static library's resources hold no meta-objects; their
    # moc step would only cost a process start and a scan.
    if(target MATCHES "_resources_[0-9]+$")
      set_target_properties(${target} PROPERTIES AUTOMOC OFF)
    endif()
    get_target_property(pch ${target} PRECOMPILE_HEADERS_REUSE_FROM)
    if(pch)
      kestrix_skip_pch_for_empty_mocs(${target})
    endif()
  endforeach()
endfunction()
