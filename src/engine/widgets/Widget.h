#pragma once

#include "engine/Component.h"

/// A node with the properties of one kind of template item. As a member it is bound by name:
/// `Label m_txtTitle{this, "m_txtTitle"};`. Any node of the right kind converts: `Label(node)`.
class Widget : public Node {
public:
    Widget() = default;
    Widget(Component* owner, std::string_view field) : Node(owner, field) {}
    explicit Widget(const Node& node) : Node(node) {}
};
