set(QUENDRY_MODEL_SOURCES
    TextTrim.h TextTrim.cpp
    Value.h Value.cpp
    PairArray.h PairArray.cpp
    FileSyntax.h FileSyntax.cpp
    ParameterFileText.h ParameterFileText.cpp
    clsRWParameters.h clsRWParameters.cpp
    ParameterFileSave.h ParameterFileSave.cpp
    modUsefulFunctions.h modUsefulFunctions.cpp
    CsvFile.h CsvFile.cpp
    clsDualval.h clsDualval.cpp
    clsRandSeed.h clsRandSeed.cpp
    ValueLimits.h ValueLimits.cpp)
