#include "engine/Texture2D.h"

namespace engine {

Texture2D* Texture2D::create(Image image, std::string key) {
    return new Texture2D(std::move(image), std::move(key));
}

}  // namespace engine
