// The translation tables of the eleven locales, assembled from one module per namespace. The page never
// imports this module: the build splits it by locale (scripts/localeTablesPlugin.ts) and the page loads
// its own locale's table through loadedTables.ts; the table check and the tests read it whole.
//
// How to add a page's texts: write namespaces/<area>/<namespace>.ts (the area: the app's frame, talk,
// the public site, the pages, the wallet or administration) with `defineNamespace(english, others)`,
// where `others` holds a real translation for each of the ten other locales (the compiler rejects a
// locale that lacks an English key), then list the module in `namespaces` below. That list's order is
// the order of the namespaces in every table. Keys are lower camel case; groups nest at most three levels
// below the namespace. Texts may hold "{name}" placeholders, plural blocks such as
// "{count, plural, one {# file} other {# files}}" (with the plural categories of the locale and
// always an "other" branch; a language without plural forms may write "{count}") and rich tags such
// as "<link>talk</link>"; every locale keeps English's placeholder and tag names. A phrase that a
// locale writes exactly as English is taken for an untranslated copy (name real exceptions, such as
// product names, in tables.test.ts). tables.test.ts checks all of this. Register: German "du", French "vous", Spanish "tú", Portuguese "você",
// Italian "tu", Hindi "आप", Korean and Japanese polite forms.
import type { NamespaceTexts } from "./defineNamespace";
import { locales, type Locale } from "./locale";
import { account } from "./namespaces/pages/account";
import { admin } from "./namespaces/admin/admin";
import { adminModels } from "./namespaces/admin/adminModels";
import { adminOverview } from "./namespaces/admin/adminOverview";
import { adminShapes } from "./namespaces/admin/adminShapes";
import { adminShared } from "./namespaces/admin/adminShared";
import { appError } from "./namespaces/frame/appError";
import { brief } from "./namespaces/pages/brief";
import { briefPanel } from "./namespaces/admin/briefPanel";
import { reviewPanel } from "./namespaces/admin/reviewPanel";
import { rankingsPanel } from "./namespaces/admin/rankingsPanel";
import { publishPanel } from "./namespaces/admin/publishPanel";
import { adsPanel } from "./namespaces/admin/adsPanel";
import { civicFeedback } from "./namespaces/pages/civicFeedback";
import { connect } from "./namespaces/pages/connect";
import { connectCallback } from "./namespaces/pages/connectCallback";
import { countryDashboard } from "./namespaces/pages/countryDashboard";
import { documents } from "./namespaces/talk/documents";
import { download } from "./namespaces/site/download";
import { downloadPage } from "./namespaces/site/downloadPage";
import { downloads } from "./namespaces/site/downloads";
import { dropdown } from "./namespaces/frame/dropdown";
import { explore } from "./namespaces/pages/explore";
import { faq } from "./namespaces/site/faq";
import { features } from "./namespaces/site/features";
import { health } from "./namespaces/pages/health";
import { home } from "./namespaces/site/home";
import { help } from "./namespaces/frame/help";
import { insights } from "./namespaces/pages/insights";
import { keyboardShortcuts } from "./namespaces/frame/keyboardShortcuts";
import { learn } from "./namespaces/pages/learn";
import { legal } from "./namespaces/site/legal";
import { localModels } from "./namespaces/talk/localModels";
import { memory } from "./namespaces/talk/memory";
import { missionCard } from "./namespaces/pages/missionCard";
import { missionDetail } from "./namespaces/pages/missionDetail";
import { missions } from "./namespaces/pages/missions";
import { nav } from "./namespaces/frame/nav";
import { notFound } from "./namespaces/frame/notFound";
import { profile } from "./namespaces/pages/profile";
import { profileQr } from "./namespaces/pages/profileQr";
import { permits } from "./namespaces/pages/permits";
import { onboarding } from "./namespaces/pages/onboarding";
import { see } from "./namespaces/talk/see";
import { signin } from "./namespaces/pages/signin";
import { skills } from "./namespaces/pages/skills";
import { skillWheel } from "./namespaces/frame/skillWheel";
import { sessionEnded } from "./namespaces/frame/sessionEnded";
import { storeReset } from "./namespaces/frame/storeReset";
import { support } from "./namespaces/site/support";
import { talk } from "./namespaces/talk/talk";
import { toolsPage } from "./namespaces/site/toolsPage";
import { walkthrough } from "./namespaces/frame/walkthrough";
import { wellbeing } from "./namespaces/pages/wellbeing";
import { cashWallet } from "./namespaces/wallet/cashWallet";
import { qrScanner } from "./namespaces/frame/qrScanner";
import { dialog } from "./namespaces/frame/dialog";
import { loadFailure } from "./namespaces/frame/loadFailure";
import { wallet } from "./namespaces/wallet/wallet";
import { walletWaitlist } from "./namespaces/wallet/walletWaitlist";
import { adminWallet } from "./namespaces/admin/adminWallet";
import { walletExtras } from "./namespaces/wallet/walletExtras";
import { walletOfflineSim } from "./namespaces/wallet/walletOfflineSim";
import type { Table } from "./texts";

const namespaces: Readonly<Record<string, NamespaceTexts>> = {
  notFound,
  appError,
  connectCallback,
  connect,
  admin,
  adminShared,
  adminOverview,
  adminModels,
  adminShapes,
  briefPanel,
  reviewPanel,
  publishPanel,
  adsPanel,
  rankingsPanel,
  talk,
  signin,
  brief,
  documents,
  insights,
  health,
  skills,
  skillWheel,
  account,
  profile,
  profileQr,
  learn,
  missions,
  missionDetail,
  permits,
  civicFeedback,
  countryDashboard,
  missionCard,
  wellbeing,
  see,
  wallet,
  cashWallet,
  walletWaitlist,
  qrScanner,
  dialog,
  loadFailure,
  adminWallet,
  walletExtras,
  walletOfflineSim,
  onboarding,
  explore,
  home,
  features,
  download,
  downloads,
  downloadPage,
  faq,
  support,
  legal,
  memory,
  storeReset,
  sessionEnded,
  toolsPage,
  nav,
  dropdown,
  keyboardShortcuts,
  walkthrough,
  help,
  localModels,
};

function tableOf(locale: Locale): Table {
  return Object.fromEntries(Object.entries(namespaces).map(([name, texts]) => [name, texts[locale]]));
}

export const tables: Readonly<Record<Locale, Table>> = Object.fromEntries(
  locales.map((locale) => [locale, tableOf(locale)]),
) as Record<Locale, Table>;

