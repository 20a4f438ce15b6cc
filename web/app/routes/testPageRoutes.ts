// Pages that exist only for the app's own end-to-end checks and benchmarks; only the test build's
// route table holds them.
import { createElement } from "react";
import { deviceTraits } from "../../platform";
import type { PageRoute } from "./pageRoute";

export const testPageRoutes: readonly PageRoute[] = [
  {
    path: "__test/orb",
    load: () =>
      import("../../orb").then(({ OrbTestPage }) => ({
        default: () => createElement(OrbTestPage, { deviceTraits: deviceTraits() }),
      })),
  },
  { path: "__test/open-microphone", load: () => import("../../talk").then(({ OpenMicrophonePage }) => ({ default: OpenMicrophonePage })) },
  { path: "__test/recovered-render", load: () => import("./testPages").then(({ RecoveredRenderPage }) => ({ default: RecoveredRenderPage })) },
];
