// Vitals, activity and sleep from Apple Health, or where such numbers can be had.
import type { ReactNode } from "react";
import { formatDate, formatNumber, readDate, useLocale, type Translator } from "../../i18n";
import type { HealthSource } from "../../platform";
import type { HealthSummaryLoad } from "./loadHealthSummary";
import { Tile } from "./Tile";
import { bmiTint, sleepTint } from "./tints";

function Note({ children }: { children: ReactNode }) {
  return <p className="rounded-2xl border border-white/10 bg-white/[0.03] p-4 text-sm text-zinc-400">{children}</p>;
}

function Section({ title, children }: { title: string; children: ReactNode }) {
  return (
    <section className="flex flex-col gap-3">
      <h2 className="text-xs uppercase tracking-wider text-zinc-500">{title}</h2>
      {children}
    </section>
  );
}

function fixed(value: number | undefined, digits: number, locale: string): string | undefined {
  return value === undefined ? undefined : formatNumber(value, locale, digits);
}

export interface AppleHealthSectionsProps {
  source: HealthSource;
  summary: HealthSummaryLoad;
  t: Translator;
}

export function AppleHealthSections({ source, summary, t }: AppleHealthSectionsProps) {
  const locale = useLocale();
  if (source === "appleDeviceBrowser" || source === "none" || summary === "unavailable") {
    const text = source === "appleDeviceBrowser" ? t("appleHealth.download") : t("appleHealth.unavailable");
    return (
      <>
        {(["vitals", "activity", "sleep"] as const).map((section) => (
          <Section key={section} title={t(`sections.${section}`)}>
            <Note>{text}</Note>
          </Section>
        ))}
      </>
    );
  }
  if (summary === null) {
    return (
      <>
        <Section title={t("sections.vitals")}>
          <Note>{t("appleHealth.ask")}</Note>
          <Note>{t("appleHealth.askVitals")}</Note>
        </Section>
        <Section title={t("sections.activity")}>
          <Note>{t("appleHealth.ask")}</Note>
        </Section>
        <Section title={t("sections.sleep")}>
          <Note>{t("appleHealth.ask")}</Note>
        </Section>
      </>
    );
  }

  const { heartRate, bloodPressure, weight, bmi, steps, distance, activeEnergy, sleep } = summary;
  const bothPressures = bloodPressure?.systolic !== undefined && bloodPressure.diastolic !== undefined;
  return (
    <>
      <Section title={t("sections.vitals")}>
        <div className="grid grid-cols-2 gap-3 sm:grid-cols-4">
          <Tile
            t={t}
            label={t("tiles.heartRate")}
            value={heartRate?.latest?.toString()}
            unit={heartRate?.unit ?? "bpm"}
            note={heartRate?.restingAvg !== undefined ? t("restingAvg", { value: heartRate.restingAvg }) : undefined}
          />
          <Tile
            t={t}
            label={t("tiles.bloodPressure")}
            value={bothPressures ? `${bloodPressure.systolic}/${bloodPressure.diastolic}` : undefined}
            unit={bloodPressure?.unit ?? "mmHg"}
          />
          <Tile t={t} label={t("tiles.weight")} value={weight?.value?.toString()} unit={weight?.unit ?? "kg"} />
          <Tile
            t={t}
            label={t("tiles.bmi")}
            value={fixed(bmi?.value, 1, locale)}
            tint={bmi?.value !== undefined ? bmiTint(bmi.value) : undefined}
          />
        </div>
        {readDate(summary.updatedAt) !== null ? (
          <p className="text-xs text-zinc-500">
            {t("updated", {
              date: formatDate(summary.updatedAt, "mediumDateTime", locale),
            })}
          </p>
        ) : null}
      </Section>
      <Section title={t("sections.activity")}>
        <div className="grid grid-cols-1 gap-3 sm:grid-cols-3">
          <Tile
            t={t}
            label={t("tiles.steps")}
            value={steps?.today !== undefined ? formatNumber(steps.today, locale) : undefined}
            note={steps?.weekAvg !== undefined ? t("weekAvg", { value: formatNumber(steps.weekAvg, locale) }) : undefined}
          />
          <Tile t={t} label={t("tiles.distance")} value={fixed(distance?.today, 2, locale)} unit={distance?.unit ?? "km"} />
          <Tile
            t={t}
            label={t("tiles.activeEnergy")}
            value={activeEnergy?.today !== undefined ? Math.round(activeEnergy.today).toString() : undefined}
            unit={activeEnergy?.unit ?? "kcal"}
          />
        </div>
      </Section>
      <Section title={t("sections.sleep")}>
        {sleep === undefined ? (
          <Note>{t("appleHealth.ask")}</Note>
        ) : (
          <div className="grid grid-cols-2 gap-3 sm:grid-cols-4">
            <Tile
              t={t}
              label={t("tiles.sleepDuration")}
              value={fixed(sleep.durationHours, 1, locale)}
              unit={t("hours")}
              tint={sleep.durationHours !== undefined ? sleepTint(sleep.durationHours) : undefined}
            />
            <Tile t={t} label={t("tiles.quality")} value={sleep.quality} />
            <Tile t={t} label={t("tiles.bedtime")} value={sleep.bedtime} />
            <Tile t={t} label={t("tiles.wakeTime")} value={sleep.waketime} />
          </div>
        )}
      </Section>
    </>
  );
}
