// The translation tables of the eleven locales, assembled from one module per namespace. The page never
// imports this module: the build splits it by locale (scripts/localeTablesPlugin.ts) and the page loads
// its own locale's table through loadedTables.ts; the table check and the tests read it whole.
//
// How to add a page's texts: write namespaces/<namespace>.ts with `defineNamespace(english, others)`,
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
import { account } from "./namespaces/account";
import { admin } from "./namespaces/admin";
import { adminModels } from "./namespaces/adminModels";
import { adminOverview } from "./namespaces/adminOverview";
import { adminShapes } from "./namespaces/adminShapes";
import { adminShared } from "./namespaces/adminShared";
import { appError } from "./namespaces/appError";
import { brief } from "./namespaces/brief";
import { briefPanel } from "./namespaces/briefPanel";
import { reviewPanel } from "./namespaces/reviewPanel";
import { rankingsPanel } from "./namespaces/rankingsPanel";
import { publishPanel } from "./namespaces/publishPanel";
import { adsPanel } from "./namespaces/adsPanel";
import { civicFeedback } from "./namespaces/civicFeedback";
import { connect } from "./namespaces/connect";
import { connectCallback } from "./namespaces/connectCallback";
import { countryDashboard } from "./namespaces/countryDashboard";
import { documents } from "./namespaces/documents";
import { download } from "./namespaces/download";
import { downloadPage } from "./namespaces/downloadPage";
import { downloads } from "./namespaces/downloads";
import { dropdown } from "./namespaces/dropdown";
import { explore } from "./namespaces/explore";
import { faq } from "./namespaces/faq";
import { features } from "./namespaces/features";
import { health } from "./namespaces/health";
import { home } from "./namespaces/home";
import { help } from "./namespaces/help";
import { insights } from "./namespaces/insights";
import { keyboardShortcuts } from "./namespaces/keyboardShortcuts";
import { learn } from "./namespaces/learn";
import { legal } from "./namespaces/legal";
import { localModels } from "./namespaces/localModels";
import { memory } from "./namespaces/memory";
import { missionCard } from "./namespaces/missionCard";
import { missionDetail } from "./namespaces/missionDetail";
import { missions } from "./namespaces/missions";
import { nav } from "./namespaces/nav";
import { notFound } from "./namespaces/notFound";
import { profile } from "./namespaces/profile";
import { profileQr } from "./namespaces/profileQr";
import { permits } from "./namespaces/permits";
import { onboarding } from "./namespaces/onboarding";
import { see } from "./namespaces/see";
import { signin } from "./namespaces/signin";
import { skills } from "./namespaces/skills";
import { skillWheel } from "./namespaces/skillWheel";
import { sessionEnded } from "./namespaces/sessionEnded";
import { storeReset } from "./namespaces/storeReset";
import { support } from "./namespaces/support";
import { talk } from "./namespaces/talk";
import { toolsPage } from "./namespaces/toolsPage";
import { walkthrough } from "./namespaces/walkthrough";
import { wellbeing } from "./namespaces/wellbeing";
import { cashWallet } from "./namespaces/cashWallet";
import { qrScanner } from "./namespaces/qrScanner";
import { dialog } from "./namespaces/dialog";
import { loadFailure } from "./namespaces/loadFailure";
import { wallet } from "./namespaces/wallet";
import { walletWaitlist } from "./namespaces/walletWaitlist";
import { adminWallet } from "./namespaces/adminWallet";
import { walletExtras } from "./namespaces/walletExtras";
import { walletOfflineSim } from "./namespaces/walletOfflineSim";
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

