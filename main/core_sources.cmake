set(ORVANTA_CORE_SOURCES
    CoreVersion.h CoreVersion.cpp
    Orvanta.h
    clsSimpleModel.h clsSimpleModel.cpp
    clsSimpleModelFile.cpp
    clsSimpleModelCrossCheck.cpp
    clsSimpleModelDefaults.cpp
    clsSimpleModelMaxAge.cpp
    clsSimpleModelEquilibriumCheck.cpp
    CrossCheckDialog.h CrossCheckDialog.cpp
    clsPercentLinfinity.h clsPercentLinfinity.cpp
    frmPercentLinfinity.h frmPercentLinfinity.cpp
    modEngineUtilities.h modEngineUtilities.cpp
    clsSimpleModelEngine.cpp
    clsSimpleModelYieldTable.cpp
    clsSimpleModelSearches.cpp)
list(APPEND ORVANTA_CORE_SOURCES
    frmSimpleModel.h frmSimpleModel.cpp frmSimpleModelMenus.cpp frmSimpleModelCommands.cpp
    frmSimpleModelUnused.cpp frmAbout.h frmAbout.cpp CitationsForm.h CitationsForm.cpp)
list(APPEND ORVANTA_CORE_SOURCES CrossCheckCatalogue.h CrossCheckCatalogue.cpp)
list(APPEND ORVANTA_CORE_SOURCES frmInconsistencies.h frmInconsistencies.cpp)
list(APPEND ORVANTA_CORE_SOURCES frmMissingParams.h frmMissingParams.cpp)
list(APPEND ORVANTA_CORE_SOURCES CrossCheckRemedies.h CrossCheckRemedies.cpp)
list(APPEND ORVANTA_CORE_SOURCES
    clsSimpleModelLF.cpp
    GrowingArray.h clsMgmtData.h
    clsManagement.h clsManagement.cpp
    CatchCurve.h CatchCurve.cpp
    clsMgmtRules.h clsMgmtRules.cpp
    modStartUp.h modStartUp.cpp
    ManagementStrings.h ManagementStrings.cpp)
include(${CMAKE_CURRENT_LIST_DIR}/drivers/sources.cmake)
list(APPEND ORVANTA_CORE_SOURCES frmSimpleModelDrivers.cpp)


list(APPEND ORVANTA_CORE_SOURCES
    LFStepRules.h LFTrap.h FishFileMap.h FishFileMap.cpp
    clsSimpleModelLFFish.cpp clsSimpleModelLFInitialise.cpp clsSimpleModelLFYears.cpp
    clsSimpleModelLFUncertainty.cpp)

list(APPEND ORVANTA_CORE_SOURCES
    drivers/ZBrent.h drivers/ZBrent.cpp
    drivers/SSBRefPtText.h drivers/SSBRefPtText.cpp)
list(APPEND ORVANTA_CORE_SOURCES
    SSBRefPtFrontEnd.h frmSSBRefPtFrontEnd.h frmSSBRefPtFrontEnd.cpp)

