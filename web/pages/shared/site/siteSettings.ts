// The public web site's addresses and the maker's identity: build settings, read once. An address left
// empty is one the maker has not published yet (a tile without it reads "Coming soon").

function setting(value: unknown, fallback = ""): string {
  return typeof value === "string" && value.trim() !== "" ? value.trim() : fallback;
}

const withoutTrailingSlashes = (address: string) => address.replace(/\/+$/, "");

export interface SiteSettings {
  /** The site's root, without a trailing "/" (canonical links, structured data). */
  siteUrl: string;
  /** Where the desktop installers are published, without a trailing "/"; "" when they are not. */
  downloadBase: string;
  appStoreUrl: string;
  playStoreUrl: string;
  supportEmail: string;
  privacyEmail: string;
  makerName: string;
  makerUrl: string;
  /** The maker's market-intelligence site, without a trailing "/"; "" when there is none. */
  intelSiteUrl: string;
  /** Where government representatives write to; "" when there is none. */
  governmentContactEmail: string;
}

const siteUrl = withoutTrailingSlashes(setting(import.meta.env.VITE_QUVO_SITE_URL, "https://quvo.app"));

export const siteSettings: SiteSettings = {
  siteUrl,
  downloadBase: withoutTrailingSlashes(setting(import.meta.env.VITE_QUVO_DOWNLOAD_BASE)),
  appStoreUrl: setting(import.meta.env.VITE_QUVO_APP_STORE_URL),
  playStoreUrl: setting(import.meta.env.VITE_QUVO_PLAY_STORE_URL),
  supportEmail: setting(import.meta.env.VITE_QUVO_SUPPORT_EMAIL, "support@quvo.app"),
  privacyEmail: setting(import.meta.env.VITE_QUVO_PRIVACY_EMAIL, "privacy@quvo.app"),
  makerName: setting(import.meta.env.VITE_QUVO_MAKER_NAME, "Quvo"),
  makerUrl: setting(import.meta.env.VITE_QUVO_MAKER_URL, siteUrl),
  intelSiteUrl: withoutTrailingSlashes(setting(import.meta.env.VITE_QUVO_INTEL_SITE_URL)),
  governmentContactEmail: setting(import.meta.env.VITE_QUVO_GOVERNMENT_CONTACT_EMAIL),
};

/** The site's address of a page path ("/faq"); the root is the site's address with its "/". */
export function siteAddress(path: string, site: string = siteSettings.siteUrl): string {
  return `${site}${path}`;
}
