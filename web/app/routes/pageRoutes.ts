// The product's pages, in the route table's order. A page joins with one line naming its path and its
// module, e.g. `{ path: "account", load: () => import("../../pages/account/AccountPage") }`; a page that
// needs a signed-in visitor is also covered by protectedPaths.ts.
import type { PageRoute } from "./pageRoute";

// The administration dashboards share one chunk with their frame, which checks access first.
const adminPage = (name: Exclude<keyof typeof import("../../pages/admin"), "default">) => () =>
  import("../../pages/admin").then((pages) => ({ default: pages[name] }));

// The ad studio's tabs share one chunk with its frame, which loads the studio data first.
const studioTab = (name: Exclude<keyof typeof import("../../pages/adStudio"), "default">) => () =>
  import("../../pages/adStudio").then((tabs) => ({ default: tabs[name] }));

export const pageRoutes: readonly PageRoute[] = [
  ...["signin", "auth/callback"].map((path) => ({ path, load: () => import("../../pages/signin") })),
  { path: "brief", load: () => import("../../pages/brief") },
  { path: "documents", load: () => import("../../pages/documents/DocumentsPage") },
  { path: "documents/:id", load: () => import("../../pages/documents/DocumentPage") },
  { path: "insights", load: () => import("../../pages/insights") },
  { path: "health", load: () => import("../../pages/health") },
  { path: "account", load: () => import("../../pages/account") },
  { path: "profile", load: () => import("../../pages/profile") },
  { path: "learn", load: () => import("../../pages/learn") },
  { path: "missions", load: () => import("../../pages/missions") },
  { path: "missions/:id", load: () => import("../../pages/missions").then((page) => ({ default: page.MissionDetailPage })) },
  { path: "permits", load: () => import("../../pages/permits") },
  { path: "feedback", load: () => import("../../pages/feedback") },
  { path: "connect", load: () => import("../../pages/connect") },
  { path: "connect/:provider", load: () => import("../../pages/connect").then((page) => ({ default: page.ConnectReturnPage })) },
  { path: "c/:country", load: () => import("../../pages/country") },
  { path: "wellbeing", load: () => import("../../pages/wellbeing") },
  { path: "see", load: () => import("../../pages/see") },
  { path: "explore", load: () => import("../../pages/explore") },
  { path: "download", load: () => import("../../pages/download") },
  { path: "faq", load: () => import("../../pages/faq") },
  { path: "support", load: () => import("../../pages/support") },
  { path: "legal/privacy", load: () => import("../../pages/legal").then((page) => ({ default: page.PrivacyPage })) },
  { path: "legal/terms", load: () => import("../../pages/legal").then((page) => ({ default: page.TermsPage })) },
  { path: "features/memory", load: () => import("../../pages/features").then((page) => ({ default: page.MemoryPage })) },
  { path: "features/tools", load: () => import("../../pages/features").then((page) => ({ default: page.ToolsPage })) },
  { path: "wallet", load: () => import("../../pages/wallet") },
  { path: "wallet/early-access", load: () => import("../../pages/wallet/EarlyAccessPage") },
  {
    path: "admin",
    load: () => import("../../pages/admin"),
    children: [
      { path: "", load: adminPage("OverviewPage") },
      { path: "users", load: adminPage("UsersPage") },
      { path: "sessions", load: adminPage("SessionsPage") },
      { path: "events", load: adminPage("EventsPage") },
      { path: "shapes", load: adminPage("ShapesPage") },
      { path: "models", load: adminPage("ModelsPage") },
      { path: "ab", load: adminPage("AbPage") },
      { path: "wallet", load: () => import("../../pages/wallet/AdminWalletPage") },
      {
        path: "ads",
        load: () => import("../../pages/adStudio"),
        children: [
          { path: "", load: studioTab("BriefTab") },
          { path: "review", load: studioTab("ReviewTab") },
          { path: "publish", load: studioTab("PublishTab") },
          { path: "ads", load: studioTab("AdsTab") },
          { path: "rankings", load: studioTab("RankingsTab") },
          { path: "meta", load: studioTab("MetaTab") },
        ],
      },
    ],
  },
];

/** The browser's index: the web site's home page (the desktop app's index is the talk screen). */
export const loadWebHomePage: PageRoute["load"] = () => import("../../pages/home");
