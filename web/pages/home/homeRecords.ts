// The home page's head: its fixed English description and the three schema.org records that tell
// search engines who makes Quvo, what it is and which site this is.
import { kSharingImage, siteAddress, type SiteSettings } from "../shared";

export const kHomeDescription =
  "Quvo is a voice-first AI assistant for the web and the desktop. Talk to it and it answers out loud, " +
  "remembers the people and plans that matter to you, and uses tools to get things done.";

const context = "https://schema.org";

export function homeRecords(settings: Pick<SiteSettings, "siteUrl" | "makerName" | "makerUrl" | "supportEmail">): object[] {
  const root = siteAddress("/", settings.siteUrl);
  const organization = {
    "@type": "Organization",
    name: settings.makerName,
    url: settings.makerUrl,
    logo: siteAddress("/quvo-app-icon-1024.png", settings.siteUrl),
    contactPoint: { "@type": "ContactPoint", contactType: "customer support", email: settings.supportEmail },
  };
  return [
    { "@context": context, ...organization },
    {
      "@context": context,
      "@type": "SoftwareApplication",
      name: "Quvo",
      applicationCategory: "ProductivityApplication",
      operatingSystem: "macOS, Windows, Linux, iOS, Android, Web",
      description: kHomeDescription,
      url: root,
      image: siteAddress(kSharingImage, settings.siteUrl),
      publisher: organization,
    },
    { "@context": context, "@type": "WebSite", name: "Quvo", url: root, description: kHomeDescription },
  ];
}
