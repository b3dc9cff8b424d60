/*
 * Converts a routing rule to and from its JSON object. Each matcher and transformer is handled by
 * its own toJson and fromJson, so a failure inside one of them fails the whole rule. Transformers
 * keep their grouping as an outer array of inner arrays, and each group keeps its order.
 */
#include "analytics/state/routing_rule.h"

#include "analytics/event/json_format_error.h"

namespace kestrix::analytics {

Json RoutingRule::toJson() const {
  Json json = Json::object();
  json["scope"] = toJsonText(scope);
  json["target_type"] = toJsonText(targetType);
  Json matcherList = Json::array();
  for (const Matcher& matcher : matchers) matcherList.push_back(matcher.toJson());
  json["matchers"] = std::move(matcherList);
  // Each group becomes its own inner array, so the nesting survives a round trip: groups
  // [[a],[b,c]] are written as [[{a}],[{b},{c}]].
  Json transformerLists = Json::array();
  for (const auto& group : transformers) {
    Json list = Json::array();
    for (const Transformer& transformer : group) list.push_back(transformer.toJson());
    transformerLists.push_back(std::move(list));
  }
  json["transformers"] = std::move(transformerLists);
  writeIfPresent(json, "destinationName", destinationName);
  return json;
}

RoutingRule RoutingRule::fromJson(const Json& json) {
  requireObjectValue(json, QStringLiteral("a routing rule"));
  RoutingRule rule;
  rule.scope = readRequiredText(json, "scope");
  rule.targetType = readRequiredText(json, "target_type");
  if (const Json* matchers = readOptionalArray(json, "matchers")) {
    for (const Json& matcher : *matchers) rule.matchers.push_back(Matcher::fromJson(matcher));
  }
  if (const Json* groups = readOptionalArray(json, "transformers")) {
    for (const Json& group : *groups) {
      // A group that is not an array fails the whole rule rather than being skipped; the elements
      // inside a group are checked by Transformer::fromJson.
      if (!group.is_array())
        throw JsonFormatError(QStringLiteral("Expected arrays of transformers"));
      std::vector<Transformer> list;
      for (const Json& transformer : group) list.push_back(Transformer::fromJson(transformer));
      rule.transformers.push_back(std::move(list));
    }
  }
  rule.destinationName = readOptionalText(json, "destinationName");
  return rule;
}

}  // namespace kestrix::analytics
