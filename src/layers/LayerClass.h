#pragma once
// A class object of the layer framework: its name and how to make an object of it
// without arguments. Layout entries name their child's class by one of these, and
// the builder tells the picture classes apart by which object it is.

class Layer;

struct LayerClass {
    const char* name;
    Layer* (*create)();
};
