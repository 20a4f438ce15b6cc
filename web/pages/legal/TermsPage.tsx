// The terms of service: six sections of title and text, and the seventh with the support address.
import { useTranslator } from "../../i18n";
import { SiteHead, SitePage, SiteSection, siteSettings } from "../shared";
import { LegalHeading, legalParams } from "./legalPieces";

const kPlainSections = [1, 2, 3, 4, 5, 6] as const;

export default function TermsPage() {
  const legal = useTranslator("legal");
  const t = (key: string) => legal(`terms.${key}`);
  return (
    <SitePage back={legal("back")}>
      <SiteHead title={t("metaTitle")} description={t("description")} path="/legal/terms" />
      <LegalHeading title={t("title")} updated={t("updated")} />
      {kPlainSections.map((number) => (
        <SiteSection key={number} title={t(`s${number}.title`)}>
          <p>{t(`s${number}.text`)}</p>
        </SiteSection>
      ))}
      <SiteSection title={t("s7.title")}>
        <p>{legal.rich("terms.s7.text", legalParams(siteSettings.supportEmail))}</p>
      </SiteSection>
    </SitePage>
  );
}
