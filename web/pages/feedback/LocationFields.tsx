// The country, state and city selectors; the state and city ones show only when there is a list.
import type { Translator } from "../../i18n";
import type { FeedbackLocation } from "./useFeedbackLocation";
import { fieldClass, labelClass } from "./formStyles";

export function LocationFields({ location, t }: { location: FeedbackLocation; t: Translator }) {
  const { choice, countries, states, cities } = location;
  return (
    <div className="grid gap-4 sm:grid-cols-3">
      <label className={labelClass}>
        {t("country")}
        <select value={choice.country} onChange={(e) => location.chooseCountry(e.target.value)} className={fieldClass}>
          <option value="">{t("select")}</option>
          {countries.map((country) => (
            <option key={country.isoCode} value={country.isoCode}>
              {country.name}
            </option>
          ))}
        </select>
      </label>
      {states.length > 0 ? (
        <label className={labelClass}>
          {t("state")}
          <select value={choice.stateCode} onChange={(e) => location.chooseState(e.target.value)} className={fieldClass}>
            <option value="">{t("select")}</option>
            {states.map((state) => (
              <option key={state.isoCode} value={state.isoCode}>
                {state.name}
              </option>
            ))}
          </select>
        </label>
      ) : null}
      {choice.stateCode !== "" && cities.length > 0 ? (
        <label className={labelClass}>
          {t("city")}
          <select value={choice.city} onChange={(e) => location.chooseCity(e.target.value)} className={fieldClass}>
            <option value="">{t("select")}</option>
            {cities.map((city) => (
              <option key={city} value={city}>
                {city}
              </option>
            ))}
          </select>
        </label>
      ) : null}
    </div>
  );
}
