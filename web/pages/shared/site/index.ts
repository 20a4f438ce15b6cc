// The public web site's pieces: the document head, the page frame, the site's settings, the platform
// tiles with their outline icons, and the mail link.
export { MailLink } from "./MailLink";
export { outlineStroke } from "./outlineStroke";
export { PlatformTiles } from "./PlatformTiles";
export { platformNames, platformTiles, type PlatformId, type PlatformTile, type TileAction } from "./platformTiles";
export { jsonLdText, kSharingImage, SiteHead, type SiteHeadProps } from "./SiteHead";
export { SitePage, SiteSection, TalkInvitation, type SitePageProps } from "./SitePage";
export { siteAddress, siteSettings, type SiteSettings } from "./siteSettings";
