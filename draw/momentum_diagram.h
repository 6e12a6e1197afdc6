// The momentum diagram: three momentum vectors from one origin, two construction lines,
// and the collision scene of incoming photon, electron and contact ball.
#pragma once

#include <cstdint>

#include "draw/scattered_parts.h"
#include "model/physics/scatter_state.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/packed_picture.h"

// Whole-pixel geometry derived from the model values and the zoom (5..150).
struct DiagramGeometry {
  int A = 0;           // source photon's length along the axis
  int Bx = 0, By = 0;  // scattered photon
  int Cx = 0, Cy = 0;  // recoil electron
  double a = 0;        // unrounded ball radius
  int R = 0;           // radius of both photon balls
  int H = 0;           // height of the incoming ball above the axis row
  int Gx = 0, Gy = 0;  // column and height of the contact ball
};

DiagramGeometry ComputeDiagramGeometry(const ScatterState& state, int zoom);

// A ball about (X, 170 - Y) of radius R on the diagram canvas; Flag 1 fills it silver,
// anything else white. Leaves that fill colour as the canvas's brush.
void DrawBall(TCanvas& canvas, int X, int Y, int R, int PenWidth, TColor PenColor,
              std::uint8_t Flag);

// Restores the background and draws the whole diagram. The canvas's pen and brush carry
// over from the previous call, as the drawing relies on. With the scattered parts hidden,
// the scattered photon's and the electron's arrows and the two construction lines that
// join their tips are left out; everything else is drawn as always.
void DrawMomentumDiagram(TBitmap& diagram, const PackedPicture& background,
                         const ScatterState& state, int zoom,
                         ScatteredParts parts = ScatteredParts::Shown);
