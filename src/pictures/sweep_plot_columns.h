#pragma once

namespace pairfield {

// The plot's width and where its panels start and end, px: what the curves' pixel columns are
// counted in, without the painter's types.
namespace sweep_plot_layout {
constexpr int kWidth = 1400;
constexpr int kLeft = 110;
constexpr int kRight = kWidth - 120;
} // namespace sweep_plot_layout

} // namespace pairfield
