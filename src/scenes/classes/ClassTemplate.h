#pragma once
// `ClassTemplate`: the class pattern shown on a minimal class, `TheSampleClassName`,
// built on the engine's plain node. Nothing loads it; it registers its class under the
// module name `TheSampleClassName` as the variant `ClassTemplate`, so that only a
// selection in the registry brings it in.

#include <any>
#include <functional>
#include <map>
#include <string>

#include "engine/Node.h"

// Module-wide constants are upper case.
inline constexpr int SOME_GLOBAL_CONSTANTS_GOES_HERE = 0;

class TheSampleClassName : public engine::Node {
  public:
    static constexpr const char* kModule = "TheSampleClassName";
    static constexpr const char* kVariant = "ClassTemplate";

    // The only way objects are made: the constructor, then no configuration at all.
    static TheSampleClassName* create();
    std::string className() const override { return "TheSampleClassName"; }

    // Logs "hey man".
    void anotherMemberMethod();

    std::any anotherMemberVar;  // a field of the prototype, without a value
    // A container of the object's own, never shared with another object.
    std::map<std::string, std::any> tableVariable;
};

// The module's table.
struct SampleClassTable {
    std::function<TheSampleClassName*()> create;
};
