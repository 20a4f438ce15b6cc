// The properties of the "landing" event: the page, where the visitor came from and the campaign tags.

const referrerLength = 500;
const campaignValueLength = 200;

export function landingProperties(
  location: { pathname: string; search: string },
  referrer: string,
): Record<string, string> {
  const properties: Record<string, string> = { page: location.pathname, referrer: referrer.slice(0, referrerLength) };
  new URLSearchParams(location.search).forEach((value, name) => {
    if (name.startsWith("utm_")) properties[name] = value.slice(0, campaignValueLength);
  });
  return properties;
}
