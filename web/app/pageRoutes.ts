// The product's pages, in the route table's order. A page joins with one line naming its path and its
// module, e.g. `{ path: "account", load: () => import("../pages/account/AccountPage") }`; a page that
// needs a signed-in visitor is also covered by protectedPaths.ts.
import type { PageRoute } from "./pageRoute";

export const pageRoutes: readonly PageRoute[] = [
  ...["signin", "auth/callback"].map((path) => ({ path, load: () => import("../pages/signin") })),
  { path: "brief", load: () => import("../pages/brief") },
  { path: "documents", load: () => import("../pages/documents/DocumentsPage") },
  { path: "documents/:id", load: () => import("../pages/documents/DocumentPage") },
  { path: "insights", load: () => import("../pages/insights") },
  { path: "health", load: () => import("../pages/health") },
  { path: "account", load: () => import("../pages/account") },
  { path: "profile", load: () => import("../pages/profile") },
  { path: "learn", load: () => import("../pages/learn") },
  { path: "missions", load: () => import("../pages/missions") },
  { path: "missions/:id", load: () => import("../pages/missions").then((page) => ({ default: page.MissionDetailPage })) },
  { path: "permits", load: () => import("../pages/permits") },
  { path: "feedback", load: () => import("../pages/feedback") },
  { path: "c/:country", load: () => import("../pages/country") },
  { path: "wellbeing", load: () => import("../pages/wellbeing") },
  { path: "see", load: () => import("../pages/see") },
  { path: "explore", load: () => import("../pages/explore") },
  { path: "download", load: () => import("../pages/download") },
  { path: "faq", load: () => import("../pages/faq") },
  { path: "support", load: () => import("../pages/support") },
  { path: "legal/privacy", load: () => import("../pages/legal").then((page) => ({ default: page.PrivacyPage })) },
  { path: "legal/terms", load: () => import("../pages/legal").then((page) => ({ default: page.TermsPage })) },
  { path: "features/memory", load: () => import("../pages/features").then((page) => ({ default: page.MemoryPage })) },
  { path: "features/tools", load: () => import("../pages/features").then((page) => ({ default: page.ToolsPage })) },
];

/** The browser's index: the web site's home page (the desktop app's index is the talk screen). */
export const loadWebHomePage: PageRoute["load"] = () => import("../pages/home");
