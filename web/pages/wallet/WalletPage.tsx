// The wallet at "/wallet": the cash wallet and the identity credentials, one tab each.
import { useState } from "react";
import { Helmet } from "react-helmet-async";
import { useTranslator } from "../../i18n";
import { PageColumn, PageTabs } from "../shared";
import { CashTab } from "./cash";
import { IdentityTab } from "./identity";

export default function WalletPage() {
  const t = useTranslator("wallet");
  const [tab, setTab] = useState("cash");
  return (
    <PageColumn title={t("heading")}>
      <Helmet>
        <title>{t("pageTitle")}</title>
      </Helmet>
      <PageTabs tabs={[{ id: "cash", label: t("cash") }, { id: "identity", label: t("identity") }]} active={tab} onChange={setTab} />
      {tab === "cash" ? <CashTab /> : <IdentityTab />}
    </PageColumn>
  );
}
