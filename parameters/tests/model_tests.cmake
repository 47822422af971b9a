set(QUENDRY_MODEL_TESTS
    ParameterFileTests.cpp
    UsefulFunctionsTests.cpp
    DualvalTests.cpp
    RandSeedTests.cpp
    CsvFileTests.cpp
    ModelHeadersTests.cpp)
