# libcurl for the network transport of the native host's HTTP.
find_package(CURL REQUIRED)
target_link_libraries(native PUBLIC CURL::libcurl)
