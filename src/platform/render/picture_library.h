// Pictures by name. Builders are registered up front and run once, on first use; every user
// of a name shares the one picture.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/render/picture.h"

namespace tf {

class PictureLibrary {
  public:
    using Builder = std::function<Picture()>;

    // Registering a name again replaces its builder (and forgets a picture already built).
    void Register(const std::string& name, Builder builder);
    bool Has(const std::string& name) const { return builders_.count(name) != 0; }
    // The picture of that name. An unknown name, an empty picture or a builder that throws
    // logs one error naming the picture and gives the placeholder instead.
    std::shared_ptr<const Picture> Get(const std::string& name);

    // Pictures made from now on are first looked for in `store` (null: none) when painted, and
    // kept there once painted, under their names.
    void SetStore(std::shared_ptr<const PictureStore> store) { store_ = std::move(store); }

    // A small magenta-and-black check: impossible to miss on screen, never a crash.
    static std::shared_ptr<const Picture> Placeholder();
    // The game's library.
    static PictureLibrary& Shared();

  private:
    std::shared_ptr<const Picture> Fail(const std::string& name, const std::string& why);

    std::map<std::string, Builder> builders_;
    std::map<std::string, std::shared_ptr<const Picture>> built_;
    std::set<std::string> reported_;
    std::shared_ptr<const PictureStore> store_;
};

}  // namespace tf
