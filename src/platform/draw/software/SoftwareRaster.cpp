/*
 * Rasterises batches of triangles into one band of rows, following SDL's placement and integer
 * blend rules. FillTriangles picks the blend once per batch; FillBatch places each triangle, drops
 * those outside the band or without area, and works out edges and texture gradients; FillTriangle
 * walks the rows and pixels. Blend, texturing and colour modulation are template parameters, so
 * the inner loops do not branch on them. No state outlives a call, and batches run in list order
 * because blending depends on it.
 */
#include "platform/draw/software/SoftwareRaster.h"

#include <algorithm>
#include <cmath>

namespace qm {
namespace {

// x / 255 rounded down, exact for every product of two bytes.
inline uint32_t Div255(uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

inline uint32_t R(uint32_t p) { return p & 0xffu; }
inline uint32_t G(uint32_t p) { return (p >> 8) & 0xffu; }
inline uint32_t B(uint32_t p) { return (p >> 16) & 0xffu; }
inline uint32_t A(uint32_t p) { return p >> 24; }
// Nothing is masked: each channel must already be 0..255 or it would spill into the next one,
// hence the clamps in the blends that can exceed it.
inline uint32_t Pack(uint32_t r, uint32_t g, uint32_t b, uint32_t a) { return r | g << 8 | b << 16 | a << 24; }

// Rounds down per channel: 200 * 128 = 25600 gives 100. A colour byte of 255 returns the texel's
// byte unchanged.
inline uint32_t Modulate(uint32_t texel, uint32_t colour) {
  return Pack(Div255(R(texel) * R(colour)), Div255(G(texel) * G(colour)), Div255(B(texel) * B(colour)),
              Div255(A(texel) * A(colour)));
}

// SDL's per-pixel blend formulas, straight alpha in.
template <BlendMode kBlend>
inline uint32_t Blend(uint32_t s, uint32_t d) {
  if constexpr (kBlend == BlendMode::Opaque) {
    return s;
  } else if constexpr (kBlend == BlendMode::Alpha) {
    const uint32_t sa = A(s);
    if (sa == 0) return d;
    if (sa == 255) return s;
    const uint32_t keep = 255 - sa;
    // No clamp is needed, since the weights sa and keep add up to 255. Example: red 200 at alpha
    // 128 over red 100 gives 100 + 49 = 149, both parts rounded down.
    return Pack(Div255(R(s) * sa) + Div255(keep * R(d)), Div255(G(s) * sa) + Div255(keep * G(d)),
                Div255(B(s) * sa) + Div255(keep * B(d)), sa + Div255(keep * A(d)));
  } else if constexpr (kBlend == BlendMode::Additive) {
    const uint32_t sa = A(s);
    // The source is weighted by its alpha and added; the destination's own alpha stays as it is.
    return Pack(std::min(Div255(R(s) * sa) + R(d), 255u), std::min(Div255(G(s) * sa) + G(d), 255u),
                std::min(Div255(B(s) * sa) + B(d), 255u), A(d));
  } else {  // Multiply
    // Each sum is d * (s + 255 - sa) and can reach 255 * 510 = 130050, beyond a product of two
    // bytes. From 65025 up Div255 yields at least 255, so the clamp still gives the right value.
    // For alpha the sum is 255 * A(d), which keeps the destination's alpha.
    const uint32_t keep = 255 - A(s);
    return Pack(std::min(Div255(R(s) * R(d) + R(d) * keep), 255u), std::min(Div255(G(s) * G(d) + G(d) * keep), 255u),
                std::min(Div255(B(s) * B(d) + B(d) * keep), 255u), std::min(Div255(A(s) * A(d) + A(d) * keep), 255u));
  }
}

// Whether blending `s` leaves the pixel below as it was (a clear texel over it).
template <BlendMode kBlend>
inline bool LeavesAlone(uint32_t s) {
  // Multiply cannot skip on alpha alone, because a clear texel's colour still enters its sum;
  // Opaque writes clear texels as they are.
  if constexpr (kBlend == BlendMode::Alpha || kBlend == BlendMode::Additive) return A(s) == 0;
  else return false;
}

struct Edge {
  float x0, y0, dxdy, y1;  // from the upper end (smaller y) down to y1
};

inline Edge MakeEdge(const RasterVertex& p, const RasterVertex& q) {
  const RasterVertex& top = p.y <= q.y ? p : q;
  const RasterVertex& bottom = p.y <= q.y ? q : p;
  const float dy = bottom.y - top.y;
  // A level edge gets slope 0 to avoid dividing by zero. The value goes unused, as no row centre
  // satisfies y0 <= yc < y1 when both are equal.
  return Edge{top.x, top.y, dy > 0.0f ? (bottom.x - top.x) / dy : 0.0f, bottom.y};
}

// A plane for u and one for v, anchored at the corner (x0, y0) where they equal u0 and v0.
struct Gradients {
  float u0, v0, dudx, dudy, dvdx, dvdy, x0, y0;
  float U(float x, float y) const { return u0 + dudx * (x - x0) + dudy * (y - y0); }
  float V(float x, float y) const { return v0 + dvdx * (x - x0) + dvdy * (y - y0); }
};

// Fills the pixels whose centres lie inside the triangle. Left and top bounds are included, right
// and bottom ones are not, so two triangles sharing an edge neither overlap nor leave a gap, which
// blending would show.
template <BlendMode kBlend, bool kTextured, bool kModulated>
void FillTriangle(const PixelRows& target, const TexelRows& texture, const RasterTriangle& tri, const Gradients& g,
                  const Edge (&edges)[3], int firstRow, int endRow) {
  const float top = std::min({tri.a.y, tri.b.y, tri.c.y});
  const float bottom = std::max({tri.a.y, tri.b.y, tri.c.y});
  // The first row whose centre is at or below the top: corners at y 3 and 7 give ceil(2.5) = 3 and
  // ceil(6.5) = 7, so rows 3 to 6.
  const int rowStart = std::max({firstRow, 0, static_cast<int>(std::ceil(top - 0.5f))});
  const int rowEnd = std::min({endRow, target.height, static_cast<int>(std::ceil(bottom - 0.5f))});
  const uint32_t flat = tri.colour;
  for (int y = rowStart; y < rowEnd; ++y) {
    const float yc = static_cast<float>(y) + 0.5f;
    float left = 0.0f, right = 0.0f;
    int crossings = 0;
    for (const Edge& e : edges) {
      if (!(yc >= e.y0 && yc < e.y1)) continue;  // each edge owns its top end, not its bottom
      const float x = e.x0 + (yc - e.y0) * e.dxdy;
      if (crossings++ == 0) left = right = x;
      else {
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
    if (crossings < 2) continue;
    // The same centre rule across the row: left 2.3 and right 5.7 give ceil(1.8) = 2 and ceil(5.2)
    // = 6, so pixels 2 to 5.
    const int xStart = std::max(0, static_cast<int>(std::ceil(left - 0.5f)));
    const int xEnd = std::min(target.width, static_cast<int>(std::ceil(right - 0.5f)));
    if (xStart >= xEnd) continue;
    uint32_t* out = target.pixels + static_cast<size_t>(y) * static_cast<size_t>(target.pitch);
    if constexpr (kTextured) {
      const float xc = static_cast<float>(xStart) + 0.5f;
      float u = g.U(xc, yc), v = g.V(xc, yc);
      // Steps from the first pixel to the last. u and v change linearly along a row, so checking
      // both ends covers the whole run.
      const float steps = static_cast<float>(xEnd - xStart - 1);
      const float uLast = u + g.dudx * steps, vLast = v + g.dvdx * steps;
      const float tw = static_cast<float>(texture.width), th = static_cast<float>(texture.height);
      const size_t pitch = static_cast<size_t>(texture.pitch);
      if (std::min(u, uLast) >= 0.0f && std::max(u, uLast) < tw && std::min(v, vLast) >= 0.0f &&
          std::max(v, vLast) < th) {
        // The whole run reads inside the texture: stepped in 16.16 fixed point, no clamps.
        // Each step is cut towards zero, so the run never reaches past its ends.
        constexpr float kOne = 65536.0f;
        // 16 bits hold the fraction and the shift below drops it: u = 3.25 becomes 212992, and
        // 212992 >> 16 is texel 3.
        int32_t fu = static_cast<int32_t>(u * kOne), fv = static_cast<int32_t>(v * kOne);
        const int32_t du = static_cast<int32_t>(g.dudx * kOne), dv = static_cast<int32_t>(g.dvdx * kOne);
        for (int x = xStart; x < xEnd; ++x, fu += du, fv += dv) {
          uint32_t s = texture.pixels[static_cast<size_t>(fv >> 16) * pitch + static_cast<size_t>(fu >> 16)];
          if constexpr (kModulated) s = Modulate(s, flat);
          if (LeavesAlone<kBlend>(s)) continue;  // most of a sprite's square is clear: no need to touch it
          out[x] = Blend<kBlend>(s, out[x]);
        }
        continue;
      }
      // A run that leaves the texture at either end clamps every pixel, repeating the nearest edge
      // texel.
      const int lastX = texture.width - 1, lastY = texture.height - 1;
      for (int x = xStart; x < xEnd; ++x, u += g.dudx, v += g.dvdx) {
        const int tx = std::clamp(static_cast<int>(u), 0, lastX);
        const int ty = std::clamp(static_cast<int>(v), 0, lastY);
        uint32_t s = texture.pixels[static_cast<size_t>(ty) * pitch + static_cast<size_t>(tx)];
        if constexpr (kModulated) s = Modulate(s, flat);
        if (LeavesAlone<kBlend>(s)) continue;
        out[x] = Blend<kBlend>(s, out[x]);
      }
    } else {
      for (int x = xStart; x < xEnd; ++x) out[x] = Blend<kBlend>(flat, out[x]);
    }
  }
}

// The triangle placed as SDL's software renderer places it: corners on whole pixels,
// texture coordinates on whole texels, the far texel of the triangle's own span pulled in
// by one (so its last row and column of texels are the ones before the edge).
RasterTriangle SdlPlaced(const RasterTriangle& tri, float tw, float th) {
  RasterTriangle placed = tri;
  RasterVertex* corners[3] = {&placed.a, &placed.b, &placed.c};
  for (RasterVertex* v : corners) {
    v->x = std::trunc(v->x);
    v->y = std::trunc(v->y);
    v->u = std::trunc(v->u * tw);
    v->v = std::trunc(v->v * th);
  }
  // The extremes are taken before any corner is moved, since the loop below compares each corner
  // with them.
  const float uMin = std::min({placed.a.u, placed.b.u, placed.c.u}), uMax = std::max({placed.a.u, placed.b.u, placed.c.u});
  const float vMin = std::min({placed.a.v, placed.b.v, placed.c.v}), vMax = std::max({placed.a.v, placed.b.v, placed.c.v});
  for (RasterVertex* v : corners) {
    // A sprite spanning texels 0 to 64 becomes 0 to 63. The first test leaves a triangle with the
    // same u at all corners alone; otherwise it would slide one texel over.
    if (uMax > uMin && v->u == uMax) v->u -= 1.0f;
    if (vMax > vMin && v->v == vMax) v->v -= 1.0f;
  }
  return placed;
}

template <BlendMode kBlend>
void FillBatch(const PixelRows& target, const RasterBatch& batch, const std::vector<RasterTriangle>& triangles,
               int firstRow, int endRow) {
  const TexelRows& texture = batch.texture;
  const bool textured = texture.pixels && texture.width > 0 && texture.height > 0;
  const float tw = static_cast<float>(texture.width), th = static_cast<float>(texture.height);
  for (size_t i = batch.first; i < batch.first + batch.count; ++i) {
    const RasterTriangle& given = triangles[i];
    // Placing corners on whole pixels moves them by under one: a band skips what is clearly not in it.
    if (std::max({given.a.y, given.b.y, given.c.y}) + 1.0f < static_cast<float>(firstRow) ||
        std::min({given.a.y, given.b.y, given.c.y}) - 1.0f >= static_cast<float>(endRow))
      continue;
    const RasterTriangle tri = SdlPlaced(given, tw, th);
    // Twice the signed area. Both windings are filled: the sign cancels out in the gradients, and
    // MakeEdge sorts its ends by y.
    const float area = (tri.b.x - tri.a.x) * (tri.c.y - tri.a.y) - (tri.c.x - tri.a.x) * (tri.b.y - tri.a.y);
    // Triangles that collapse once their corners are cut to whole pixels end here, before the
    // divisions by area. Written as a negation, the test drops a NaN area too.
    if (!(std::abs(area) > 1e-6f)) continue;
    const Edge edges[3] = {MakeEdge(tri.a, tri.b), MakeEdge(tri.b, tri.c), MakeEdge(tri.c, tri.a)};
    Gradients g{};
    if (textured) {
      // Texture coordinates in texels, planar over the triangle (affine, as SDL maps them).
      const float ua = tri.a.u, ub = tri.b.u, uc = tri.c.u;
      const float va = tri.a.v, vb = tri.b.v, vc = tri.c.v;
      const float e1x = tri.b.x - tri.a.x, e1y = tri.b.y - tri.a.y, e2x = tri.c.x - tri.a.x, e2y = tri.c.y - tri.a.y;
      // Example: corners (0,0), (10,0), (0,10) with u 0, 20, 0 have area 100, so dudx = 20 * 10 /
      // 100 = 2 texels per pixel and dudy = 0.
      g = Gradients{ua,
                    va,
                    ((ub - ua) * e2y - (uc - ua) * e1y) / area,
                    ((uc - ua) * e1x - (ub - ua) * e2x) / area,
                    ((vb - va) * e2y - (vc - va) * e1y) / area,
                    ((vc - va) * e1x - (vb - va) * e2x) / area,
                    tri.a.x,
                    tri.a.y};
      // Multiplying by white returns each texel exactly, so leaving it out changes no pixel.
      if (tri.colour == 0xffffffffu) FillTriangle<kBlend, true, false>(target, texture, tri, g, edges, firstRow, endRow);
      else FillTriangle<kBlend, true, true>(target, texture, tri, g, edges, firstRow, endRow);
    } else {
      FillTriangle<kBlend, false, false>(target, texture, tri, g, edges, firstRow, endRow);
    }
  }
}

}  // namespace

uint32_t BlendPixel(uint32_t source, uint32_t destination, BlendMode blend) {
  switch (blend) {
    case BlendMode::Alpha: return Blend<BlendMode::Alpha>(source, destination);
    case BlendMode::Additive: return Blend<BlendMode::Additive>(source, destination);
    case BlendMode::Multiply: return Blend<BlendMode::Multiply>(source, destination);
    case BlendMode::Opaque: return Blend<BlendMode::Opaque>(source, destination);
  }
  // Reached only by a value outside the enum; the pixel is then left as it was.
  return destination;
}

// A count of zero writes nothing, as for a vignette row whose clear run reaches the edge.
void BlendRowOver(const uint32_t* source, uint32_t* destination, int count) {
  // The same formula as Blend<Alpha> without its shortcuts (which give the same values), so
  // the compiler can work several pixels at once.
  for (int x = 0; x < count; ++x) {
    const uint32_t s = source[x], d = destination[x];
    const uint32_t sa = A(s), keep = 255 - sa;
    destination[x] = Pack(Div255(R(s) * sa) + Div255(keep * R(d)), Div255(G(s) * sa) + Div255(keep * G(d)),
                          Div255(B(s) * sa) + Div255(keep * B(d)), sa + Div255(keep * A(d)));
  }
}

// Every band walks the whole list itself. A triangle crossing a band's edge is drawn by both
// bands, each cutting it to its own rows.
void FillTriangles(const PixelRows& target, const std::vector<RasterBatch>& batches,
                   const std::vector<RasterTriangle>& triangles, int firstRow, int endRow) {
  for (const RasterBatch& batch : batches) {
    switch (batch.blend) {
      case BlendMode::Alpha: FillBatch<BlendMode::Alpha>(target, batch, triangles, firstRow, endRow); break;
      case BlendMode::Additive: FillBatch<BlendMode::Additive>(target, batch, triangles, firstRow, endRow); break;
      case BlendMode::Multiply: FillBatch<BlendMode::Multiply>(target, batch, triangles, firstRow, endRow); break;
      case BlendMode::Opaque: FillBatch<BlendMode::Opaque>(target, batch, triangles, firstRow, endRow); break;
    }
  }
}

}  // namespace qm
