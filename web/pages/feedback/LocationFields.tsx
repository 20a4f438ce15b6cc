// The country, state and city selectors; the state and city ones show only when there is a list.
import type { Translator } from "../../i18n";
import { fieldClass, labelClass } from "./formStyles";
import type { FeedbackLocation } from "./useFeedbackLocation";

interface Choice {
  value: string;
  name: string;
}

function RegionSelect({ label, value, choices, onChange, t }: {
  label: string;
  value: string;
  choices: readonly Choice[];
  onChange: (value: string) => void;
  t: Translator;
}) {
  return (
    <label className={labelClass}>
      {label}
      <select value={value} onChange={(e) => onChange(e.target.value)} className={fieldClass}>
        <option value="">{t("select")}</option>
        {choices.map((choice) => (
          <option key={choice.value} value={choice.value}>
            {choice.name}
          </option>
        ))}
      </select>
    </label>
  );
}

const byCode = (regions: readonly { isoCode: string; name: string }[]): Choice[] =>
  regions.map((region) => ({ value: region.isoCode, name: region.name }));

export function LocationFields({ location, t }: { location: FeedbackLocation; t: Translator }) {
  const { choice, countries, states, cities } = location;
  return (
    <div className="grid gap-4 sm:grid-cols-3">
      <RegionSelect label={t("country")} value={choice.country} choices={byCode(countries)} onChange={location.chooseCountry} t={t} />
      {states.length > 0 ? (
        <RegionSelect label={t("state")} value={choice.stateCode} choices={byCode(states)} onChange={location.chooseState} t={t} />
      ) : null}
      {choice.stateCode !== "" && cities.length > 0 ? (
        <RegionSelect
          label={t("city")}
          value={choice.city}
          choices={cities.map((city) => ({ value: city, name: city }))}
          onChange={location.chooseCity}
          t={t}
        />
      ) : null}
    </div>
  );
}
