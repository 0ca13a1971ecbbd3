# libcurl for the network transport of the native host's HTTP.
find_package(CURL REQUIRED)
target_link_libraries(native PUBLIC CURL::libcurl)
# nlohmann-json behind the native JSON reader.
find_package(nlohmann_json 3.10 REQUIRED)
target_link_libraries(native PRIVATE nlohmann_json::nlohmann_json)
