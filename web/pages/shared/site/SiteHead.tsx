// The document head of a public site page: title, description, canonical address, sharing tags and any
// schema.org records, which search engines and link previews read.
import { Helmet } from "react-helmet-async";
import { siteAddress } from "./siteSettings";

export const kSharingImage = "/og-image.png";

export interface SiteHeadProps {
  title: string;
  description: string;
  /** The page's path on the site ("/faq"). */
  path: string;
  records?: readonly object[];
}

// A text inside a record could otherwise close the script element it sits in.
export function jsonLdText(record: object): string {
  return JSON.stringify(record).replace(/</g, "\\u003c");
}

export function SiteHead({ title, description, path, records = [] }: SiteHeadProps) {
  const address = siteAddress(path);
  return (
    <Helmet>
      <title>{title}</title>
      <meta name="description" content={description} />
      <link rel="canonical" href={address} />
      <meta property="og:type" content="website" />
      <meta property="og:site_name" content="Quvo" />
      <meta property="og:url" content={address} />
      <meta property="og:title" content={title} />
      <meta property="og:description" content={description} />
      <meta property="og:image" content={kSharingImage} />
      <meta name="twitter:card" content="summary_large_image" />
      <meta name="twitter:title" content={title} />
      <meta name="twitter:description" content={description} />
      {records.map((record, index) => (
        <script key={index} type="application/ld+json">
          {jsonLdText(record)}
        </script>
      ))}
    </Helmet>
  );
}
