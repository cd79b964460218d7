# Run by CPack on the staged tree before it is packed: removes the sections that strip leaves
# in the binaries but no one reads at run time (the compiler's identification in .comment and
# the .note section), as Debian's own packaging tools do.
file(GLOB_RECURSE rw_staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(file IN LISTS rw_staged)
  if(file MATCHES "/(bin/rootweave-cli|lib/rootweave/rootweave)$" AND NOT IS_SYMLINK "${file}")
    execute_process(COMMAND "${CPACK_STRIP_PROGRAM}" --remove-section=.comment
                            --remove-section=.note "${file}"
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
