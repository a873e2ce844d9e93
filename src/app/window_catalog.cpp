#include "app/window_catalog.h"

#include "batch/ui/batch_window.h"
#include "calculators/ui/cfai_window.h"
#include "calculators/ui/permeability_window.h"
#include "contour/ui/fav_window.h"
#include "labtest/ui/curve_window.h"
#include "labtest/ui/tobumain_window.h"
#include "labtest/ui/triaxial_window.h"
#include "regression/ui/least1_window.h"
#include "regression/ui/quadratic_window.h"
#include "regression/ui/rma_window.h"
#include "shell/ui/launcher_window.h"
#include "shell/ui/tool_window.h"
#include "strength/ui/envelope_window.h"
#include "stress/ui/form2_window.h"
#include "stress/ui/mohr_window.h"
#include "stress/ui/sig2_window.h"
#include "stress/ui/sig3main_window.h"
#include "stress/ui/stereonet_window.h"

namespace tobu::app {

std::vector<ui::WindowEntry> windowCatalog() {
    // Main and about repeat the launcher's own two entries, so adding this catalog keeps them.
    // Only sig3main and least1 carry a before-show action; every other entry leaves it empty.
    return {
        {"Main", ui::buildLauncher, {}},
        {"about", ui::buildAbout, {}},
        {"sig2", stress::ui::buildSig2, {}},
        {"sig3main", stress::ui::buildSig3main, stress::ui::writeSig3mainHelp},
        {"Form2", stress::ui::buildForm2, {}},
        {"mohr2", stress::ui::buildMohr2, {}},
        {"mohr3", stress::ui::buildMohr3, {}},
        {"stereonet", stress::ui::buildStereonet, {}},
        {"least1", regression::ui::buildLeast1, regression::ui::writeLeast1Help},
        {"rma", regression::ui::buildRma, {}},
        {"quadratic", regression::ui::buildQuadratic, {}},
        {"permeability", calculators::ui::buildPermeability, {}},
        {"cfai", calculators::ui::buildCfai, {}},
        {"triaxial", labtest::ui::buildTriaxial, {}},
        {"tobumain", labtest::ui::buildTobumain, {}},
        {"curve", labtest::ui::buildCurve, {}},
        {"fav", contour::ui::buildFav, {}},
        {"envelope", strength::ui::buildEnvelope, {}},
        {"batch", batch::ui::buildBatch, {}},
    };
}

} // namespace tobu::app
