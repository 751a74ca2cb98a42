# The translations of the interface. French is the program's own language: every text is
# written in French in the code and is the source that a translation file translates, one
# Qt Linguist file per language, translations/tavrel_<language>.ts (context "Tavrel"). A new
# language is its file and one line in this list; the program finds it among its resources
# and speaks it when the user's languages ask for it, or with `--langue <LANGUAGE>`.
set(TAVREL_TRANSLATIONS
  ${PROJECT_SOURCE_DIR}/translations/tavrel_en.ts
)

include(GNUInstallDirs)
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

# tavrel_add_translations(<target> <ts files...>)
# Compiles each .ts file to .qm (lrelease) and puts the .qm files among the target's
# resources under ":/translations"; the list of .qm files is returned in TAVREL_QM_FILES.
function(tavrel_add_translations target)
  qt_add_lrelease(${target} TS_FILES ${ARGN} QM_FILES_OUTPUT_VARIABLE qm_files)
  qt_add_resources(${target} "${target}_translations" PREFIX /translations
                   BASE ${CMAKE_CURRENT_BINARY_DIR} FILES ${qm_files})
  set(TAVREL_QM_FILES ${qm_files} PARENT_SCOPE)
endfunction()
