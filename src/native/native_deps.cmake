# Third-party libraries of the native layer.
find_package(nlohmann_json 3.10 REQUIRED)
target_link_libraries(native PRIVATE nlohmann_json::nlohmann_json)
