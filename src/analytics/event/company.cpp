/*
 * Reads and writes a company's five optional fields, the employee count as an integer and the rest
 * as text, with any other keys kept as custom data.
 */
#include "analytics/event/company.h"

namespace kestrix::analytics {

Json Company::toJson() const {
  Json own = Json::object();
  writeIfPresent(own, "name", name);
  writeIfPresent(own, "id", id);
  writeIfPresent(own, "industry", industry);
  writeIfPresent(own, "employeeCount", employeeCount);
  writeIfPresent(own, "plan", plan);
  return withCustom(std::move(own));
}

Company Company::fromJson(const Json& json) {
  requireObjectValue(json, QStringLiteral("a company"));
  Company company;
  company.name = readOptionalText(json, "name");
  company.id = readOptionalText(json, "id");
  company.industry = readOptionalText(json, "industry");
  company.employeeCount = readOptionalInteger(json, "employeeCount");
  company.plan = readOptionalText(json, "plan");
  // The excluded keys repeat the five fields read above; a new field has to be added to both.
  company.custom = collectCustom(json, {"name", "id", "industry", "employeeCount", "plan"});
  return company;
}

}  // namespace kestrix::analytics
