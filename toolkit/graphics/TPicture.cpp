/*
 * Rebuilds a picture's graphic from a block and passes change notices on to OnChange.
 */
#include "toolkit/graphics/TPicture.h"

#include <string_view>

#include "rtl/Exceptions.h"
#include "toolkit/graphics/GraphicClasses.h"

namespace toolkit {

void TPicture::ReadData(std::span<const std::uint8_t> block) {
    if (block.empty()) throw rtl::EReadError("Stream read error");
    const std::size_t nameLength = block[0];
    if (block.size() < 1 + nameLength) throw rtl::EReadError("Stream read error");
    const std::string_view className(reinterpret_cast<const char*>(block.data() + 1), nameLength);

    std::unique_ptr<TGraphic> graphic = CreateGraphic(className);
    if (graphic) {
        // Read before the handler is set: a graphic that reports a change while loading would
        // otherwise call OnChange while graphic_ still holds the old one.
        graphic->ReadData(block.subspan(1 + nameLength));
        graphic->SetOnChange([this] { Changed(); });
    }
    graphic_ = std::move(graphic);
    Changed();
}

void TPicture::Changed() const {
    if (OnChange) OnChange();
}

}  // namespace toolkit
