// The core over every slider position, printed as digests, so that two builds of it (the
// desktop's x87 arithmetic and the web edition's emulated one) can be compared line by
// line. The same source is built natively and with emscripten.
//
//   core_sweep angles FIRST LAST   one line per angle magnitude FIRST..LAST: a digest of
//                                  the seven read-outs (comma separator), the diagram's
//                                  geometry at zoom 5, 20 and 150 and the spectrum's pixel
//                                  points at all 7451 energies, and of the setup view's
//                                  geometry at both signs of the angle
//   core_sweep pixels COUNT [SCALE [LANGUAGE [PROFILE]]]   one line per position of a fixed
//                                  walk over all three sliders: a digest of the three views'
//                                  pixels, drawn in sequence as the window draws them, at SCALE
//                                  device pixels per layout pixel (1 unless given), with the
//                                  labels and captions in LANGUAGE (de unless given), in the
//                                  colour profile PROFILE ("standard" unless given)
//   core_sweep info                one line per language and scale (1 and 2): a digest of the
//                                  info picture's pixels as the drawing code draws them
//   core_sweep position ANGLE ENERGY   every value of one position, for diagnosis
#include <array>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "draw/momentum_diagram.h"
#include "draw/setup_view.h"
#include "draw/slider_step.h"
#include "draw/spectrum_view.h"
#include "model/lesson/catalog.h"
#include "model/lesson/colour_profile.h"
#include "model/physics/constants.h"
#include "model/physics/extended.h"
#include "model/physics/extended_emulation.h"
#include "model/physics/kinematics.h"
#include "model/physics/scatter_state.h"
#include "model/physics/spectrum.h"
#include "pictures/drawing/info_drawing.h"
#include "pictures/load_picture.h"
#include "platform/bitmap.h"
#include "platform/scale.h"
#include "tests/support/view_set.h"

#ifdef GAMMASTREU_SWEEP_WITH_QT
#include <QGuiApplication>
#endif

namespace {

constexpr std::string_view Comma = ",";
constexpr std::array<int, 3> Zooms = {5, 20, 150};

// FNV-1a over the bytes fed in.
class Digest {
 public:
  void Bytes(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
      hash_ = (hash_ ^ bytes[i]) * 0x100000001B3u;
    }
  }
  void Text(std::string_view text) {
    Bytes(text.data(), text.size());
    Bytes("", 1);
  }
  void Integer(std::int64_t value) { Bytes(&value, sizeof value); }
  void Real(double value) { Bytes(&value, sizeof value); }
  std::uint64_t Value() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xCBF29CE484222325u;
};

void AddTexts(Digest& digest, const ReadOutTexts& texts) {
  for (const ReadOutText* text : {&texts.Edit1, &texts.Edit7, &texts.Edit8, &texts.Edit11,
                                  &texts.Edit3, &texts.Edit4, &texts.Edit2}) {
    digest.Text(text->View());
  }
}

void AddGeometry(Digest& digest, const DiagramGeometry& g) {
  for (const int v : {g.A, g.Bx, g.By, g.Cx, g.Cy, g.R, g.H, g.Gx, g.Gy}) digest.Integer(v);
  digest.Real(g.a);
}

// The bits of an extended value, the same text in both builds.
std::string Bits(Extended value) {
  const EmulatedExtended bits(static_cast<long double>(value));
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%c0x%016" PRIx64 "p%d", bits.IsNegative() ? '-' : '+',
                bits.Significand(), bits.Exponent() - 63);
  return buffer;
}

struct Position {
  ScatterState state;
  ScatterCallValues values;
  ReadOutTexts texts;
};

void Compute(int angle, int energy, Position& p) {
  ComputeKinematics(angle, energy, Comma, p.state, p.values, p.texts);
  p.values.SpectrumPeak = SampleSpectrum(p.values.PrimaryWavelength, p.values.ScatteredWavelength,
                                         p.values.PhotonEnergy, p.state.SpectrumSamples);
}

int SweepAngles(int first, int last) {
  Position p;
  for (int angle = first; angle <= last; ++angle) {
    Digest visible;  // what the window shows
    Digest raw;      // the model's bits behind it, which may differ where nothing shows
    for (int energy = EnergyPositionMin; energy <= EnergyPositionMax; ++energy) {
      Compute(-angle, energy, p);
      AddTexts(visible, p.texts);
      for (const int zoom : Zooms) AddGeometry(visible, ComputeDiagramGeometry(p.state, zoom));
      for (const SpectrumSample& sample : p.state.SpectrumSamples) {
        const TPoint point = SpectrumPoint(sample, p.values.SpectrumPeak);
        visible.Integer(point.X);
        visible.Integer(point.Y);
      }
      for (const double v :
           {p.values.PrimaryWavelength, p.values.ScatteredWavelength, p.values.SpectrumPeak}) {
        raw.Real(v);
      }
      for (const Extended v :
           {p.state.SourceMomentum, p.state.PhotonMomentum, p.state.ElectronMomentum,
            p.state.ElectronAngle, p.state.ElectronAngleSin}) {
        raw.Text(Bits(v));
      }
    }
    for (const int position : {-angle, angle}) {
      const SetupGeometry g = ComputeSetupGeometry(position);
      visible.Real(g.a);
      for (const int v : {g.f, g.X, g.Y}) visible.Integer(v);
      for (const TPoint& point : SetupArcPoints(g)) {
        visible.Integer(point.X);
        visible.Integer(point.Y);
      }
    }
    std::printf("angle %d visible %016" PRIx64 " raw %016" PRIx64 "\n", angle, visible.Value(),
                raw.Value());
    std::fflush(stdout);
  }
  return 0;
}

// The pixels as colours: the two builds lay out their pixel words differently.
void AddBitmap(Digest& digest, const TBitmap& bitmap) {
  for (int y = 0; y < bitmap.Height(); ++y) {
    const std::uint32_t* row = bitmap.ScanLine(y);
    for (int x = 0; x < bitmap.Width(); ++x) {
      const TColor colour = ColorFromPixel(row[x]);
      digest.Bytes(&colour, sizeof colour);
    }
  }
}

// Positions step through all three ranges at once with steps that share no factor with
// them, so the walk reaches the ends, the start position's neighbourhood and angle 0.
int SweepPixels(int count, double scale) {
  ViewSet views(scale);
  Position p;
  for (int i = 0; i < count; ++i) {
    const int angle = AnglePositionMin + (i * 37 + (i == 1 ? 120 : 0)) % 341;
    const int energy = EnergyPositionMin + (i * 1733) % (EnergyPositionMax - EnergyPositionMin + 1);
    const int zoom = ZoomPositionMin + (i * 29) % (ZoomPositionMax - ZoomPositionMin + 1);
    ComputeKinematics(angle, energy, Comma, p.state, p.values, p.texts);
    DrawRecalculatedViews(p.state, p.values, zoom, views.diagram, views.diagramPicture,
                          views.spectrum, views.spectrumPicture);
    DrawSetupView(views.setup, views.setupPicture, angle);
    Digest digest;
    AddTexts(digest, p.texts);
    AddBitmap(digest, views.diagram);
    AddBitmap(digest, views.spectrum);
    AddBitmap(digest, views.setup);
    std::printf("pixels %d at %d %d %d: %016" PRIx64 "\n", i, angle, energy, zoom, digest.Value());
  }
  return 0;
}

// The info picture's text comes from the catalog and its glyphs from the embedded faces in
// both editions: every language at both scales gives the same pixels.
int SweepInfo() {
  for (const CatalogLanguage& language : CatalogLanguages()) {
    SetCurrentLanguage(language.Code);
    for (const double scale : {1.0, 2.0}) {
      Digest digest;
      const TBitmap picture = DrawInfoPicture(scale);
      AddBitmap(digest, picture);
      std::printf("info %s at %g: %d x %d %016" PRIx64 "\n", language.Code, scale, picture.Width(),
                  picture.Height(), digest.Value());
    }
  }
  return 0;
}

int ShowPosition(int angle, int energy) {
  Position p;
  Compute(angle, energy, p);
  const ReadOutTexts& t = p.texts;
  std::printf("read-outs: %s | %s | %s | %s | %s | %s | %s\n", t.Edit1.c_str(), t.Edit7.c_str(),
              t.Edit8.c_str(), t.Edit11.c_str(), t.Edit3.c_str(), t.Edit4.c_str(), t.Edit2.c_str());
  std::printf("wavelengths %a %a peak %a\n", p.values.PrimaryWavelength,
              p.values.ScatteredWavelength, p.values.SpectrumPeak);
  const ScatterState& s = p.state;
  std::printf("momenta %s %s %s\n", Bits(s.SourceMomentum).c_str(), Bits(s.PhotonMomentum).c_str(),
              Bits(s.ElectronMomentum).c_str());
  std::printf("electron angle %s sin %s, scatter angle %s, energy %% %s, mirror %d\n",
              Bits(s.ElectronAngle).c_str(), Bits(s.ElectronAngleSin).c_str(),
              Bits(s.ScatterAngle).c_str(), Bits(s.EnergyPercent).c_str(), s.MirrorSign);
  for (const int zoom : Zooms) {
    const DiagramGeometry g = ComputeDiagramGeometry(s, zoom);
    std::printf("zoom %d: A %d B %d,%d C %d,%d a %a R %d H %d G %d,%d\n", zoom, g.A, g.Bx, g.By,
                g.Cx, g.Cy, g.a, g.R, g.H, g.Gx, g.Gy);
  }
  for (int i = 0; i < SpectrumSampleCount; ++i) {
    const SpectrumSample& sample = s.SpectrumSamples[i];
    const TPoint point = SpectrumPoint(sample, p.values.SpectrumPeak);
    std::printf("sample %d %a %a -> %d,%d\n", i + 1, sample.Wavelength, sample.Intensity, point.X,
                point.Y);
  }
  return 0;
}

bool InRange(int value, int low, int high) {
  return value >= low && value <= high;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef GAMMASTREU_SWEEP_WITH_QT
  // Text boxes of the views come from QtGui on the desktop.
  QGuiApplication application(argc, argv);
#endif
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "angles" && argc == 4) {
    const int first = std::atoi(argv[2]);
    const int last = std::atoi(argv[3]);
    if (InRange(first, 0, AnglePositionMax) && InRange(last, first, AnglePositionMax)) {
      return SweepAngles(first, last);
    }
  } else if (mode == "pixels" && argc >= 3 && argc <= 6) {
    const int count = std::atoi(argv[2]);
    const double scale = argc >= 4 ? std::atof(argv[3]) : 1.0;
    const bool language = argc < 5 || SetCurrentLanguage(argv[4]);
    const std::optional<ColourProfile> profile =
        ColourProfileFromName(argc == 6 ? argv[5] : "standard");
    if (language && count > 0 && scale >= kMinScale && scale <= kMaxScale && profile) {
      // Before the pictures are drawn: they take the profile's colours.
      SetCurrentColourProfile(*profile);
      return SweepPixels(count, scale);
    }
  } else if (mode == "info" && argc == 2) {
    return SweepInfo();
  } else if (mode == "position" && argc == 4) {
    const int angle = std::atoi(argv[2]);
    const int energy = std::atoi(argv[3]);
    if (InRange(angle, AnglePositionMin, AnglePositionMax) &&
        InRange(energy, EnergyPositionMin, EnergyPositionMax)) {
      return ShowPosition(angle, energy);
    }
  }
  std::fprintf(stderr,
               "usage: core_sweep angles FIRST LAST | pixels COUNT [SCALE [LANGUAGE [PROFILE]]] "
               "| info | position ANGLE ENERGY\n");
  return 2;
}
