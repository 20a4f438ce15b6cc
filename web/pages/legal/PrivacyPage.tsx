// The privacy policy: what Quvo collects, how it is used and stored, who helps run it, and the
// visitor's rights.
import { useTranslator } from "../../i18n";
import { SiteHead, SitePage, SiteSection, siteSettings } from "../shared";
import { BulletList, LegalHeading, legalParams, textList } from "./legalPieces";

const kRights = ["access", "rectification", "erasure", "portability"] as const;
const kCaliforniaRights = ["know", "delete", "correct", "optOut", "nonDiscrimination"] as const;

export default function PrivacyPage() {
  const legal = useTranslator("legal");
  const t = (key: string) => legal(`privacy.${key}`);
  const support = legalParams(siteSettings.supportEmail);
  const rich = (key: string) => legal.rich(`privacy.${key}`, support);
  const list = (key: string) => textList(legal, `privacy.${key}`);
  return (
    <SitePage back={legal("back")}>
      <SiteHead title={t("metaTitle")} description={t("description")} path="/legal/privacy" />
      <LegalHeading title={t("title")} updated={t("updated")} />
      <SiteSection title={t("collect.title")}>
        <p>{t("collect.intro")}</p>
        <BulletList items={list("collect.items")} />
      </SiteSection>
      <SiteSection title={t("use.title")}>
        <p>{t("use.intro")}</p>
        <BulletList items={list("use.items")} />
        <p>{t("use.closing")}</p>
      </SiteSection>
      <SiteSection title={t("storage.title")}>
        <p>{t("storage.p1")}</p>
        <p>{t("storage.p2")}</p>
        <p>{rich("storage.p3")}</p>
      </SiteSection>
      <SiteSection title={t("subprocessors.title")}>
        <p>{t("subprocessors.intro")}</p>
        <ul className="flex flex-col gap-1.5">
          {list("subprocessors.items").map((item) => {
            const [name, ...description] = item.split(" — ");
            return (
              <li key={item}>
                <strong className="font-medium text-white">{name}</strong>
                {description.length > 0 ? ` — ${description.join(" — ")}` : null}
              </li>
            );
          })}
        </ul>
      </SiteSection>
      <SiteSection title={t("rights.title")}>
        <p>{t("rights.intro")}</p>
        <BulletList items={kRights.map((right) => rich(`rights.${right}`))} />
        <p>{rich("rights.closing")}</p>
      </SiteSection>
      <SiteSection title={t("children.title")}>
        <p>{rich("children.text")}</p>
      </SiteSection>
      <SiteSection title={t("retention.title")}>
        <p>{t("retention.text")}</p>
      </SiteSection>
      <SiteSection title={t("california.title")}>
        <p>{t("california.intro")}</p>
        <BulletList items={kCaliforniaRights.map((right) => rich(`california.${right}`))} />
      </SiteSection>
      <SiteSection title={t("contact.title")}>
        <p>{legal.rich("privacy.contact.text", legalParams(siteSettings.privacyEmail))}</p>
      </SiteSection>
    </SitePage>
  );
}
