# Precompiled headers. Every C++ target of the project reuses one precompiled header made from
# the Qt and standard headers most of its sources include; which one follows from the Qt modules
# the target links (directly or through the project's libraries):
#   core, gui, widgets   for targets that compile with QtCore, QtGui or QtWidgets at most
# QtTest's headers are not among them: they depend on macros that name each test's folder.
# Each kind is compiled once by a small donor target (vantrel_pch_<kind>) and shared through
# PRECOMPILE_HEADERS_REUSE_FROM, so a new target takes part without a line of its own.
# A target opts out with the property VANTREL_NO_PCH (e.g. one built with other code-generation
# options); -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON builds without any, to check includes.

set(vantrel_pch_core_headers
    <algorithm> <array> <cstdint> <cstring> <functional> <map> <memory> <optional> <span>
    <string> <utility> <vector>
    <QByteArray> <QCoreApplication> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash>
    <QJsonArray> <QJsonDocument> <QJsonObject> <QList> <QLocale> <QObject> <QProcess>
    <QRegularExpression> <QString> <QStringList> <QTemporaryDir> <QUrl> <QVariant>)
set(vantrel_pch_gui_headers ${vantrel_pch_core_headers}
    <QColor> <QFont> <QGuiApplication> <QImage> <QPainter> <QPainterPath> <QPixmap>)
set(vantrel_pch_widgets_headers ${vantrel_pch_gui_headers}
    <QAction> <QApplication> <QCheckBox> <QComboBox> <QDialog> <QGroupBox> <QHBoxLayout>
    <QLabel> <QLineEdit> <QMenu> <QMessageBox> <QPushButton> <QToolButton> <QVBoxLayout>
    <QWidget>)

# Adds to the list `out` the targets whose headers `target` compiles with: the ones it links
# and, transitively, what they pass on to their users (not what they link for themselves).
function(_vantrel_compile_dependencies target out)
    set(seen)
    get_target_property(pending ${target} LINK_LIBRARIES)
    if(NOT pending)
        set(pending)
    endif()
    while(pending)
        list(POP_FRONT pending item)
        # $<LINK_ONLY:name> passes nothing on to compiling; other generator expressions are
        # taken by the names in them.
        if(item MATCHES "^\\$<LINK_ONLY:")
            continue()
        endif()
        string(REGEX MATCHALL "[A-Za-z0-9_.+:-]+" names "${item}")
        foreach(name IN LISTS names)
            if(TARGET ${name} AND NOT name IN_LIST seen)
                list(APPEND seen ${name})
                get_target_property(interface ${name} INTERFACE_LINK_LIBRARIES)
                if(interface)
                    list(APPEND pending ${interface})
                endif()
            endif()
        endforeach()
    endwhile()
    set(${out} ${seen} PARENT_SCOPE)
endfunction()

# The donor target of a kind, made on first use.
function(_vantrel_pch_donor kind out)
    set(donor vantrel_pch_${kind})
    if(NOT TARGET ${donor})
        add_library(${donor} OBJECT ${CMAKE_SOURCE_DIR}/cmake/pch/donor.cpp)
        set_target_properties(${donor} PROPERTIES AUTOMOC OFF)
        set(headers)
        if(kind MATCHES "widgets")
            target_link_libraries(${donor} PRIVATE Qt6::Widgets)
            list(APPEND headers ${vantrel_pch_widgets_headers})
        elseif(kind MATCHES "gui")
            target_link_libraries(${donor} PRIVATE Qt6::Gui)
            list(APPEND headers ${vantrel_pch_gui_headers})
        else()
            target_link_libraries(${donor} PRIVATE Qt6::Core)
            list(APPEND headers ${vantrel_pch_core_headers})
        endif()
        target_precompile_headers(${donor} PRIVATE ${headers})
    endif()
    set(${out} ${donor} PARENT_SCOPE)
endfunction()

# The C++ targets defined in `dir` and the folders below it.
function(_vantrel_targets_below dir out)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(sub IN LISTS subdirs)
        _vantrel_targets_below(${sub} below)
        list(APPEND targets ${below})
    endforeach()
    set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Called once every folder has been read (deferred from the top-level CMakeLists.txt).
function(vantrel_apply_precompiled_headers)
    if(CMAKE_DISABLE_PRECOMPILE_HEADERS)
        return()
    endif()
    _vantrel_targets_below(${CMAKE_SOURCE_DIR} targets)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|OBJECT_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY)$"
           OR target MATCHES "^vantrel_pch_")
            continue()
        endif()
        get_target_property(opt_out ${target} VANTREL_NO_PCH)
        get_target_property(own ${target} PRECOMPILE_HEADERS)
        get_target_property(options ${target} COMPILE_OPTIONS)
        if(opt_out OR own OR options MATCHES "-fsanitize")
            continue()
        endif()
        _vantrel_compile_dependencies(${target} linked)
        if(NOT "Qt6::Core" IN_LIST linked)
            continue()
        endif()
        if("Qt6::Widgets" IN_LIST linked)
            set(kind widgets)
        elseif("Qt6::Gui" IN_LIST linked)
            set(kind gui)
        else()
            set(kind core)
        endif()
        _vantrel_pch_donor(${kind} donor)
        set_property(TARGET ${target} PROPERTY PRECOMPILE_HEADERS_REUSE_FROM ${donor})
        # An executable's moc file is empty as a rule (its classes are moc'ed into its .cpp),
        # and loading the header would take twenty times as long as compiling it.
        get_target_property(automoc ${target} AUTOMOC)
        if(type STREQUAL "EXECUTABLE" AND automoc)
            get_target_property(binary_dir ${target} BINARY_DIR)
            set_source_files_properties(
                ${binary_dir}/${target}_autogen/mocs_compilation.cpp
                TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
        endif()
    endforeach()
endfunction()
