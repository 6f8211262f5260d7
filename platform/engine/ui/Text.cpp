#include "engine/ui/Text.h"

namespace engine {

std::string Text::GetParsedText() const {
    return richText_ ? RichText::StripTags(text_) : text_;
}

std::vector<TextRun> Text::Runs() const {
    return RichText::Parse(text_, GetColor(), richText_);
}

TextLayoutResult Text::LayoutInRect() const {
    auto rt = GetRectTransform();
    Vector2 size = rt ? rt->Size() : Vector2{};
    TextLayoutSettings s;
    s.fontSize = fontSize_;
    s.font = font_.get();
    s.wrap = wordWrapping_;
    s.wrapWidth = size.x;
    s.lineSpacing = lineSpacing_;
    auto layout = TextLayout::Layout(Runs(), s);
    TextLayout::Align(layout, size, alignment_, fontSize_, font_.get());
    return layout;
}

float Text::PreferredWidth() const {
    TextLayoutSettings s;
    s.fontSize = fontSize_;
    s.font = font_.get();
    s.wrap = false;
    s.lineSpacing = lineSpacing_;
    return TextLayout::Layout(Runs(), s).width;
}

float Text::PreferredHeight() const {
    auto rt = GetRectTransform();
    TextLayoutSettings s;
    s.fontSize = fontSize_;
    s.font = font_.get();
    s.wrap = wordWrapping_;
    s.wrapWidth = rt ? rt->Width() : 0.0f;
    s.lineSpacing = lineSpacing_;
    return TextLayout::Layout(Runs(), s).height;
}

} // namespace engine
