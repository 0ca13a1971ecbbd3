#pragma once
// Gathers the picture paths of a data table for the preload lists.

#include <string>
#include <vector>

#include "core/DataTable.h"

namespace G {

// Every `image` of the image records found at any depth inside the table, numbered
// without gaps; a path that several records name comes several times. Only the values
// inside the table are looked at (its own `image` is not taken), and a record's
// numbered series (`format`) is not expanded. A value that is not a table logs
// "type of input is error." and gives an empty list.
std::vector<std::string> getTablePictures(const data::Value& t_table);
std::vector<std::string> getTablePictures(const data::Table& t_table);

}  // namespace G
