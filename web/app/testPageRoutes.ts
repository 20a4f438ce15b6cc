// Pages that exist only for the app's own end-to-end checks. They join the route table only when the
// shell says so (QUVO_TEST_PAGES) or, in a browser, when a test has set "quvo_test_pages" = "1".
import { createElement } from "react";
import { hostSettings } from "../native";
import { deviceTraits } from "../platform";
import { readKept } from "../storage";
import type { PageRoute } from "./pageRoute";

export function isTestPagesEnabled(): boolean {
  if (hostSettings().testPages === "1") return true;
  return readKept("quvo_test_pages") === "1";
}

export function testPageRoutes(enabled: boolean): PageRoute[] {
  if (!enabled) return [];
  return [
    {
      path: "__test/orb",
      load: () =>
        import("../orb").then(({ OrbTestPage }) => ({
          default: () => createElement(OrbTestPage, { deviceTraits: deviceTraits() }),
        })),
    },
  ];
}
