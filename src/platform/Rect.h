// Points, sizes and rectangles: the system's records with constructors and arithmetic.
#pragma once

#include "platform/Windows.h"

#include <algorithm>

struct CSize : SIZE
{
    constexpr CSize() : SIZE{0, 0} {}
    constexpr CSize(LONG width, LONG height) : SIZE{width, height} {}
    constexpr CSize(SIZE size) : SIZE(size) {}

    friend constexpr bool operator==(CSize a, CSize b) { return a.cx == b.cx && a.cy == b.cy; }
};

struct CPoint : POINT
{
    constexpr CPoint() : POINT{0, 0} {}
    constexpr CPoint(LONG atX, LONG atY) : POINT{atX, atY} {}
    constexpr CPoint(POINT point) : POINT(point) {}

    /// The signed coordinates that mouse messages pack into one parameter.
    static constexpr CPoint FromLParam(LPARAM packed)
    {
        return {static_cast<short>(LOWORD(packed)), static_cast<short>(HIWORD(packed))};
    }

    friend constexpr bool operator==(CPoint a, CPoint b) { return a.x == b.x && a.y == b.y; }
    friend constexpr CPoint operator+(CPoint a, CSize b) { return {a.x + b.cx, a.y + b.cy}; }
    friend constexpr CSize operator-(CPoint a, CPoint b) { return {a.x - b.x, a.y - b.y}; }
};

/// The right and bottom edges lie outside.
struct CRect : RECT
{
    constexpr CRect() : RECT{0, 0, 0, 0} {}
    constexpr CRect(LONG l, LONG t, LONG r, LONG b) : RECT{l, t, r, b} {}
    constexpr CRect(POINT at, SIZE size) : RECT{at.x, at.y, at.x + size.cx, at.y + size.cy} {}
    constexpr CRect(const RECT& rect) : RECT(rect) {}

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr CSize Size() const { return {Width(), Height()}; }
    constexpr CPoint TopLeft() const { return {left, top}; }
    constexpr CPoint BottomRight() const { return {right, bottom}; }
    constexpr CPoint CenterPoint() const { return {(left + right) / 2, (top + bottom) / 2}; }
    constexpr bool IsEmpty() const { return right <= left || bottom <= top; }
    constexpr bool Contains(POINT p) const
    {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }

    [[nodiscard]] constexpr CRect Offset(int dx, int dy) const
    {
        return {left + dx, top + dy, right + dx, bottom + dy};
    }
    /// Negative amounts shrink it.
    [[nodiscard]] constexpr CRect Inflated(int dx, int dy) const
    {
        return {left - dx, top - dy, right + dx, bottom + dy};
    }
    /// A rectangle of the given size in the middle of this one.
    [[nodiscard]] constexpr CRect Centered(SIZE size) const
    {
        return {CPoint(left + (Width() - size.cx) / 2, top + (Height() - size.cy) / 2), size};
    }
    /// Moved into the bounds; one that is too large keeps its left and top edges inside.
    [[nodiscard]] constexpr CRect MovedInto(const RECT& bounds) const
    {
        const LONG x = std::max(bounds.left, std::min<LONG>(left, bounds.right - Width()));
        const LONG y = std::max(bounds.top, std::min<LONG>(top, bounds.bottom - Height()));
        return {CPoint(x, y), Size()};
    }

    friend constexpr bool operator==(const CRect& a, const CRect& b)
    {
        return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
    }
};
