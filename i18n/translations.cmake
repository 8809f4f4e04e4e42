# The interface in other languages: the .ts files are the sources, kept in the repository; the
# .qm files are built from them and embedded in wordloom_resources as :/i18n/wordloom_XX.qm.
# Included from the top directory, so that the generated source is seen by wordloom_resources.
find_program(WORDLOOM_LRELEASE NAMES lrelease-qt6 lrelease
    HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}" REQUIRED)

block(SCOPE_FOR VARIABLES)
set(WORDLOOM_INTERFACE_LANGUAGES de fr)
set(qm_files)
foreach(language IN LISTS WORDLOOM_INTERFACE_LANGUAGES)
    set(ts ${CMAKE_CURRENT_LIST_DIR}/wordloom_${language}.ts)
    set(qm ${CMAKE_BINARY_DIR}/i18n/wordloom_${language}.qm)
    add_custom_command(OUTPUT ${qm}
        COMMAND ${WORDLOOM_LRELEASE} -silent ${ts} -qm ${qm}
        DEPENDS ${ts}
        COMMENT "Building wordloom_${language}.qm"
        VERBATIM)
    list(APPEND qm_files ${qm})
endforeach()

# rcc runs here rather than through AUTORCC, because the files it packs are built first.
set(qrc ${CMAKE_BINARY_DIR}/i18n/translations.qrc)
configure_file(${CMAKE_CURRENT_LIST_DIR}/translations.qrc ${qrc} COPYONLY)
set(qrc_cpp ${CMAKE_BINARY_DIR}/i18n/qrc_translations.cpp)
# The host's rcc may compress with zstd, which a Qt built without it cannot read (as Qt's own
# resource macros know).
set(rcc_options)
if(NOT QT_FEATURE_zstd)
    list(APPEND rcc_options --no-zstd)
endif()
add_custom_command(OUTPUT ${qrc_cpp}
    COMMAND Qt6::rcc ${rcc_options} --name translations --output ${qrc_cpp} ${qrc}
    DEPENDS ${qrc} ${qm_files}
    VERBATIM)
set_source_files_properties(${qrc_cpp} PROPERTIES SKIP_AUTOGEN ON GENERATED ON)
target_sources(wordloom_resources PRIVATE ${qrc_cpp})
endblock()

# lupdate for scripts/update-translations.sh and the completeness test.
find_program(WORDLOOM_LUPDATE NAMES lupdate-qt6 lupdate
    HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}" REQUIRED)
add_custom_target(translations
    COMMAND sh ${CMAKE_SOURCE_DIR}/scripts/update-translations.sh ${WORDLOOM_LUPDATE}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    VERBATIM)
