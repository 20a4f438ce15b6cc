// The product's pages, in the route table's order. A page joins with one line naming its path and its
// module, e.g. `{ path: "account", load: () => import("../pages/account/AccountPage") }`; a page that
// needs a signed-in visitor is also covered by protectedPaths.ts.
import type { PageRoute } from "./pageRoute";

// The administration dashboards share one chunk with their frame, which checks access first.
const adminPage = (name: Exclude<keyof typeof import("../pages/admin"), "default">) => () =>
  import("../pages/admin").then((pages) => ({ default: pages[name] }));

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
  { path: "wellbeing", load: () => import("../pages/wellbeing") },
  { path: "see", load: () => import("../pages/see") },
  { path: "explore", load: () => import("../pages/explore") },
  {
    path: "admin",
    load: () => import("../pages/admin"),
    children: [
      { path: "", load: adminPage("OverviewPage") },
      { path: "users", load: adminPage("UsersPage") },
      { path: "sessions", load: adminPage("SessionsPage") },
      { path: "events", load: adminPage("EventsPage") },
      { path: "shapes", load: adminPage("ShapesPage") },
      { path: "models", load: adminPage("ModelsPage") },
      { path: "ab", load: adminPage("AbPage") },
    ],
  },
];
