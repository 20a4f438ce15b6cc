// "Your data": the export of everything the server holds, saved as a JSON file.
import { useState } from "react";
import { useTranslator } from "../../../i18n";
import { fetchExport } from "../accountApi";
import { AccountSection } from "../AccountSection";
import { noteClass, quietButtonClass } from "../accountStyles";
import { exportFileName } from "./exportFileName";
import { saveJsonDownload } from "./saveDownload";
import { reportDropped } from "../../../logging";

export function DataSection() {
  const t = useTranslator("account");
  const [isExporting, setExporting] = useState(false);
  const exportData = () => {
    setExporting(true);
    fetchExport()
      .then((document) => saveJsonDownload(exportFileName(new Date()), document))
      .catch(reportDropped("DataSection: fetchExport"))
      .finally(() => setExporting(false));
  };
  return (
    <AccountSection title={t("sections.data")}>
      <p className={noteClass}>{t("data.note")}</p>
      <div>
        <button type="button" disabled={isExporting} onClick={exportData} className={quietButtonClass}>
          {isExporting ? t("data.preparing") : t("data.export")}
        </button>
      </div>
    </AccountSection>
  );
}
