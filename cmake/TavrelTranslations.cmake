# The translations of the interface. French is the program's own language: every text is
# written in French in the code, where the control that shows it is made, and marked there
# for the catalogue (TAVREL_TR, TAVREL_TRANSLATE, QT_TR_NOOP, QT_TRANSLATE_NOOP). lupdate
# extracts the marked texts, each in its window's context ("TForm1" …) or in the shared
# context "Tavrel", into translations/tavrel_template.ts (every text, no translation: what a
# translator copies) and into one Qt Linguist file per language,
# translations/tavrel_<language>.ts. A new language is its file and one line in this list;
# the program finds it among its resources and speaks it when the user's languages ask for
# it, or with `--langue <LANGUAGE>`.
set(TAVREL_TRANSLATIONS
  ${PROJECT_SOURCE_DIR}/translations/tavrel_en.ts
)
set(TAVREL_TRANSLATION_TEMPLATE ${PROJECT_SOURCE_DIR}/translations/tavrel_template.ts)

include(GNUInstallDirs)
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

# How lupdate reads the sources: the project's marks as Qt's own, source locations with
# line numbers (a translator sees where a text is used), French as the source language.
set(TAVREL_LUPDATE_OPTIONS
  -locations absolute -source-language fr -extensions cpp,h
  -tr-function-alias QT_TR_NOOP+=TAVREL_TR,QT_TRANSLATE_NOOP+=TAVREL_TRANSLATE)

# `translations` (make translations): the catalogue extracted again from the sources.
# The template is written with -no-obsolete: it lists the texts of the sources and nothing
# else. The languages' files keep their obsolete entries (lupdate's default): a text that
# changed keeps the old translation beside it, for the translator. Between the two lupdate
# runs, the carry-over step gives a text that moved to another context, or that became one
# whole sentence, the translation the file already had for it.
# lupdate's guesses (a translation taken from a text that reads alike, or differs only by its
# numbers: "0.1mm" for "0.2mm") are left out: the build ships unfinished translations, and a
# guess would show as if it were one. The carry-over step takes only the same French text.
set(TAVREL_LUPDATE_NO_GUESSES
  -disable-heuristic sametext -disable-heuristic similartext -disable-heuristic number)
find_program(TAVREL_PYTHON NAMES python3)
if(NOT TAVREL_PYTHON)
  set(TAVREL_PYTHON ${CMAKE_COMMAND} -E echo "make translations needs python3" COMMAND false)
endif()
add_custom_target(translations
  COMMAND Qt6::lupdate ${TAVREL_LUPDATE_OPTIONS} -no-obsolete src -ts ${TAVREL_TRANSLATION_TEMPLATE}
  COMMAND Qt6::lupdate ${TAVREL_LUPDATE_OPTIONS} ${TAVREL_LUPDATE_NO_GUESSES} src
          -ts ${TAVREL_TRANSLATIONS}
  COMMAND ${TAVREL_PYTHON} scripts/carry-over-translations.py ${TAVREL_TRANSLATIONS}
  COMMAND Qt6::lupdate ${TAVREL_LUPDATE_OPTIONS} ${TAVREL_LUPDATE_NO_GUESSES} src
          -ts ${TAVREL_TRANSLATIONS}
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "Extracting the catalogue into translations/"
  VERBATIM)

# tavrel_add_translations(<target> <ts files...>)
# Compiles each .ts file to .qm (lrelease) and puts the .qm files among the target's
# resources under ":/translations"; the list of .qm files is returned in TAVREL_QM_FILES.
function(tavrel_add_translations target)
  qt_add_lrelease(${target} TS_FILES ${ARGN} QM_FILES_OUTPUT_VARIABLE qm_files)
  qt_add_resources(${target} "${target}_translations" PREFIX /translations
                   BASE ${CMAKE_CURRENT_BINARY_DIR} FILES ${qm_files})
  set(TAVREL_QM_FILES ${qm_files} PARENT_SCOPE)
endfunction()
