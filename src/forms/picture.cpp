// The image list's numbered and keyed pictures.
#include "forms/picture.h"

#include "vb/failure.h"

namespace facetrix::forms {

// Keeps pictures in the order of adding, to be fetched by a number from 1 or by key, with a
// failure when neither matches.
void ImageList::Add(std::string picture, std::string key) {
    touch();
    pictures_.push_back({std::move(picture), std::move(key)});
    changed(Property::Items);
}

const std::string& ImageList::Picture(int index) const {
    touch();
    if (index < 1 || index > static_cast<int>(pictures_.size()))
        throw vb::Failure(vb::ErrorNumber::SubscriptOutOfRange, "Index out of bounds");
    return pictures_[index - 1].picture;
}

const std::string& ImageList::Picture(const std::string& key) const {
    touch();
    // An empty key matches nothing, and of several equal keys the first added wins.
    for (const Entry& e : pictures_)
        if (!key.empty() && e.key == key) return e.picture;
    throw vb::Failure(vb::ErrorNumber::SubscriptOutOfRange, "Element not found");
}

}  // namespace facetrix::forms
